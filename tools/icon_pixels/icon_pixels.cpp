// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Writes a C++ source holding the pixels of icon images, premultiplied ARGB32 as Qt paints
// them, so that the program builds its window icon without reading or decoding a file:
//   icon_pixels OUTPUT.cpp [IMAGE.png ...]
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cstdio>

// Builds the whole source in memory and opens the output only after the last image is read, so an
// unreadable image leaves an existing output as it was. Each image becomes one pixel array, while
// its row for the closing table is gathered aside, since the table has to follow the arrays it
// names.
int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: icon_pixels OUTPUT.cpp [IMAGE.png ...]\n", stderr);
        return 2;
    }
    QString source;
    QTextStream out(&source);
    out << "// Made by tools/icon_pixels from the rendered icons.\n"
           "#include \"icon_pixels.h\"\n\n#include <cstdint>\n\nnamespace {\n";
    QStringList images;
    for (int i = 2; i < argc; ++i) {
        // A failed load stays null through the conversion, so one check below covers both.
        const QImage image = QImage(QString::fromLocal8Bit(argv[i]))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[i]);
            return 1;
        }
        // Arguments start at 2, so the first image is kPixels1.
        const QString name = QStringLiteral("kPixels%1").arg(i - 1);
        out << "const std::uint32_t " << name << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            // The count of eight starts anew with each pixel row: a width of 20 gives lines of 8,
            // 8 and 4.
            for (int x = 0; x < image.width(); ++x)
                out << ((x % 8 == 0) ? "\n    " : " ")
                    << QStringLiteral("0x%1,").arg(line[x], 8, 16, QLatin1Char('0'));
        }
        out << "\n};\n";
        images << QStringLiteral("    {%1, %2, %3},\n")
                      .arg(image.width())
                      .arg(image.height())
                      .arg(name);
    }
    // C++ has no empty arrays, so without images no table is written and the span is empty.
    if (images.isEmpty()) {
        out << "} // namespace\n\nstd::span<const IconPixels> IconImages() {\n    return {};\n}\n";
    } else {
        out << "const IconPixels kImages[] = {\n"
            << images.join(QString()) << "};\n"
            << "} // namespace\n\nstd::span<const IconPixels> IconImages() {\n"
               "    return kImages;\n}\n";
    }
    out.flush();
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(source.toUtf8()) < 0) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
