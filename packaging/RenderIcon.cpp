// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon from its vector source, so every bitmap icon is made from the one
// drawing: a square PNG of the size asked for, or a Windows .ico holding every usual size.

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

QImage draw(QSvgRenderer& drawing, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    return image;
}

template <typename Number> void append(QByteArray& bytes, Number number)
{
    const Number little = qToLittleEndian(number);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// An .ico file: a directory of images, each stored as a PNG (Windows Vista and later read them).
bool saveIco(QSvgRenderer& drawing, const QString& path)
{
    const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
    constexpr int count = sizeof sizes / sizeof *sizes;
    constexpr quint32 headerBytes = 6 + 16 * count;

    QByteArray directory;
    QByteArray images;
    append<quint16>(directory, 0); // reserved
    append<quint16>(directory, 1); // an icon, not a cursor
    append<quint16>(directory, count);
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        if (!draw(drawing, size).save(&buffer, "PNG"))
            return false;
        const auto side = static_cast<quint8>(size == 256 ? 0 : size); // 0 stands for 256
        append<quint8>(directory, side);
        append<quint8>(directory, side);
        append<quint8>(directory, 0); // no palette
        append<quint8>(directory, 0); // reserved
        append<quint16>(directory, 1); // colour planes
        append<quint16>(directory, 32); // bits per pixel
        append<quint32>(directory, static_cast<quint32>(png.size()));
        append<quint32>(directory, headerBytes + static_cast<quint32>(images.size()));
        images += png;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(directory + images) == directory.size() + images.size();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCE.svg SIZE OUTPUT.png\n       %s SOURCE.svg OUTPUT.ico\n", argv[0],
                     argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    if (!drawing.isValid())
        return 1;
    if (argc == 3)
        return saveIco(drawing, QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    if (size <= 0)
        return 1;
    return draw(drawing, size).save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
