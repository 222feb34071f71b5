// QString glue over the code page 1252 table.
#include "platform/owl/qt/text.h"

#include "platform/crt/cp1252.h"

#include <QList>

// Converts between 8-bit text and QString, one character at a time for code page 1252 and through
// Qt for UTF-8.
QString FromCp1252(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text)
        result.append(QChar(crt::Cp1252ToUnicode(static_cast<unsigned char>(c))));
    return result;
}

std::string ToCp1252(const QString& text) {
    std::string result;
    // Going through UCS-4 makes a surrogate pair one character, so it yields one byte, not two.
    for (const char32_t character : text.toUcs4())
        result.push_back(crt::Cp1252FromUnicode(character));
    return result;
}

QString FromText(std::string_view text, owl::TextCoding coding) {
    if (coding == owl::TextCoding::Cp1252)
        return FromCp1252(text);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}
