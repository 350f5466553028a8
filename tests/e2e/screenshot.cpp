#include "tests/e2e/screenshot.h"

#include <QImage>

#include <filesystem>
#include <stdexcept>

std::string SaveScreenshot(const TBitmap& picture, const std::string& name) {
    const std::filesystem::path folder = HILBERT_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    const QImage image(reinterpret_cast<const uchar*>(picture.ScanLine(0)), picture.Width(), picture.Height(),
                       picture.BytesPerLine(), QImage::Format_RGB32);
    if (!image.save(QString::fromStdString(path), "PNG")) throw std::runtime_error("cannot write " + path);
    return path;
}
