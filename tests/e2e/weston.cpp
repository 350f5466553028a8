#include "tests/e2e/weston.h"

#include "tests/e2e/eventually.h"

#include <QImage>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
    return false;
}

}  // namespace

bool Weston::Available() { return OnPath("weston") && OnPath("weston-screenshooter"); }

Weston::RuntimeFolder::RuntimeFolder()
    : path_((std::filesystem::temp_directory_path() / "hilbert-weston-XXXXXX").string()) {
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make a runtime folder for weston");
}

Weston::RuntimeFolder::~RuntimeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// The screenshot client is let in only by --debug; the log goes to a file,
// out of the test's output.
Weston::Weston() {
    const std::string& folder = runtimeDir_.Path();
    server_ = std::make_unique<ChildProcess>(
        "weston",
        std::vector<std::string>{"--backend=headless-backend.so", "--use-pixman", "--width=1024", "--height=768",
                                 "--idle-time=0", "--debug", "--socket=" + socketName_, "--log=" + folder + "/weston.log"},
        std::vector<std::string>{"XDG_RUNTIME_DIR=" + folder});
    const std::filesystem::path socket = std::filesystem::path(folder) / socketName_;
    if (!Eventually([&] { return std::filesystem::exists(socket) || !server_->Running(); }) || !server_->Running())
        throw std::runtime_error("weston did not start");
}

Weston::~Weston() { server_->Stop(); }

std::vector<std::string> Weston::ClientEnvironment() const {
    return {"XDG_RUNTIME_DIR=" + runtimeDir_.Path(), "WAYLAND_DISPLAY=" + socketName_};
}

// weston-screenshooter writes its PNG into the folder it runs in, under a name
// of its own: it runs in a folder of its own, emptied after each shot.
std::unique_ptr<TBitmap> Weston::Screenshot() {
    const std::filesystem::path shots = std::filesystem::path(runtimeDir_.Path()) / "shots";
    std::filesystem::create_directories(shots);
    ChildProcess shooter("sh", {"-c", "cd \"$0\" && exec weston-screenshooter", shots.string()}, ClientEnvironment());
    const std::optional<int> exitCode = shooter.WaitForExit(PatientTimeout);
    std::unique_ptr<TBitmap> screen;
    for (const auto& entry : std::filesystem::directory_iterator(shots)) {
        const QImage image = QImage(QString::fromStdString(entry.path().string())).convertToFormat(QImage::Format_RGB32);
        if (exitCode == 0 && !image.isNull()) {
            screen = std::make_unique<TBitmap>(image.width(), image.height());
            for (int row = 0; row < image.height(); ++row)
                std::copy_n(reinterpret_cast<const TBitmap::Pixel*>(image.constScanLine(row)), image.width(),
                            screen->ScanLine(row));
        }
        std::filesystem::remove(entry.path());
    }
    return screen;
}
