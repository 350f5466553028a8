// The application on the page: the browser runs the event loop, and the
// program's end comes once the events already waiting are handled.

#include "toolkit/application/application.h"

#include "toolkit/web/native.h"

#include <emscripten.h>

namespace {

String ProgramPath() {
    String path(1024, u'\0');
    path.resize(static_cast<std::size_t>(PageProgramPath(path.data(), Length(path))));
    return path;
}

}  // namespace

TApplication::TApplication(int&, char**, TProgramIdentity identity)
    : identity_(std::move(identity)), native_(MakeNative<Native>()), title_(TitleFromExecutable(ProgramPath())) {
    Application = this;
}

// The browser runs the event loop: the main form shows, and the program
// leaves its entry without returning, its stack and this object left as
// they are, to be called back for every event.
void TApplication::Run() {
    if (TForm* main = MainForm()) main->Handle().Show();
    emscripten_exit_with_live_runtime();
}

// A tab cannot close itself: once the events already waiting are handled,
// the forms go and the page says the program has ended.
void TApplication::Terminate() {
    native_->afterEvents = [this] {
        forms_.clear();
        PageShowEnded();
    };
    PageAfterEvents(native_.get());
}


extern "C" EMSCRIPTEN_KEEPALIVE void WebAfterEvents(void* application) {
    auto& native = *static_cast<TApplication::Native*>(application);
    if (native.afterEvents) std::exchange(native.afterEvents, nullptr)();
}
