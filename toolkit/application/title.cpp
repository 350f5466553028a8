#include "toolkit/application/application.h"

String TitleFromExecutable(const String& path) {
    const std::size_t folderEnd = path.find_last_of(u"/\\");
    const String name = path.substr(folderEnd == String::npos ? 0 : folderEnd + 1);
    const String title = name.substr(0, name.find(u'.'));
    if (title.empty()) return title;
    return title.front() + LowerCase(title.substr(1));
}
