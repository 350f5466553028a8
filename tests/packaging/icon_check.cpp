#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// icon_check FILE...: draws each icon file at four times the size of the
// program's own icon and compares it pixel for pixel with that icon blown up.
// Four times, because at the bitmap's own size Qt leaves the corners of
// one-pixel lines part-covered.

namespace {

constexpr int kScale = 4;

QImage Magnified(const QImage& image) {
    return image.scaled(image.size() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QImage Draw(const QString& path, QSize size) {
    if (!path.endsWith(QLatin1String(".svg"))) {
        const QImage image(path);
        return image.isNull() ? image : Magnified(image);
    }
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return {};
    // Transparent underneath, so a drawing that leaves a pixel out shows.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Prints the differences and says whether there were none.
bool Same(const QImage& expected, const QImage& actual, const char* name) {
    if (actual.size() != expected.size()) {
        std::fprintf(stderr, "%s: %d × %d, expected %d × %d\n", name, actual.width(), actual.height(),
                     expected.width(), expected.height());
        return false;
    }
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb got = actual.pixel(x, y);
            if (got == want) continue;
            if (++differing <= 10) std::fprintf(stderr, "%s: pixel (%d, %d) is #%08x, expected #%08x\n", name, x, y, got, want);
        }
    }
    if (differing > 0) std::fprintf(stderr, "%s: %d pixels differ\n", name, differing);
    return differing == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const QImage icon(QStringLiteral(":/MAINICON"));
    if (icon.isNull() || argc < 2) {
        std::fprintf(stderr, "usage: %s ICON...\n", argv[0]);
        return 2;
    }
    const QImage expected = Magnified(icon);
    bool all = true;
    for (int i = 1; i < argc; ++i) {
        const QImage actual = Draw(QString::fromLocal8Bit(argv[i]), expected.size());
        if (actual.isNull()) {
            std::fprintf(stderr, "%s: cannot read\n", argv[i]);
            all = false;
        } else {
            all = Same(expected, actual, argv[i]) && all;
        }
    }
    return all ? 0 : 1;
}
