// quillon-images-alike A B: whether two image files (every image of an .ico) show the same
// pixels. The raster engine rounds antialiased edges by the processor's vector unit, so a
// redrawn image may differ from its committed twin by a step of a channel here and there; that
// is no change of the drawing.

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <cstdio>
#include <cstdlib>

namespace {

// The largest difference of a premultiplied channel that is still rounding.
constexpr int RoundingSteps = 2;

QList<QImage> Images(const char* path) {
    QImageReader reader(QString::fromLocal8Bit(path));
    QList<QImage> images;
    for (QImage image = reader.read(); !image.isNull(); image = reader.read()) {
        images.append(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        if (!reader.jumpToNextImage()) {
            break;
        }
    }
    return images;
}

bool Alike(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (int shift : {0, 8, 16, 24}) {
                const int l = static_cast<int>((left[x] >> shift) & 0xff);
                const int r = static_cast<int>((right[x] >> shift) & 0xff);
                if (std::abs(l - r) > RoundingSteps) {
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IMAGE IMAGE\n", argv[0]);
        return 2;
    }
    const QList<QImage> first = Images(argv[1]);
    const QList<QImage> second = Images(argv[2]);
    if (first.isEmpty() || first.size() != second.size()) {
        std::fprintf(stderr, "%s and %s hold different numbers of images\n", argv[1], argv[2]);
        return 1;
    }
    for (qsizetype i = 0; i < first.size(); ++i) {
        if (!Alike(first[i], second[i])) {
            std::fprintf(stderr, "image %d of %s and %s differ\n", static_cast<int>(i), argv[1],
                         argv[2]);
            return 1;
        }
    }
    return 0;
}
