// Build tool: writes an icon file's image as PNG, for desktops that look for the program's
// icon by name. Usage: zarvik-icon-png ICON.ico OUTPUT.png
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zarvik-icon-png ICON.ico OUTPUT.png\n");
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull()) {
        std::fprintf(stderr, "zarvik-icon-png: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "zarvik-icon-png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
