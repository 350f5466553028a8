#include "toolkit/application/error_box.h"

String ErrorBoxText(const String& message) {
    if (!message.empty() && message.back() > u'.') return message + u'.';
    return message;
}
