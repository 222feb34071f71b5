// Writing the words of a DLGTEMPLATE: header, menu, class, caption and font, then each item
// with its predefined class, text and no creation data.
#include "platform/owl/win32/dialog_template.h"

#include "platform/owl/control_styles.h"
#include "platform/owl/resource_script.h"
#include "platform/owl/win32/win32_text.h"
#include "platform/owl/win32/windows_api.h"
#include "platform/owl/window_styles.h"

#include <string_view>

namespace {

class TemplateWriter {
public:
    void Word(unsigned value) { Words.push_back(static_cast<std::uint16_t>(value)); }
    void Double(std::uint32_t value) {
        Word(value & 0xFFFFu);
        Word(value >> 16);
    }
    void Text(const char* text) {
        for (const wchar_t c : WideFromCp1252(text ? std::string_view(text) : std::string_view()))
            Word(c);
        Word(0);
    }
    void AlignToDouble() {
        if (Words.size() % 2)
            Word(0);
    }
    std::vector<std::uint32_t> Finish() {
        AlignToDouble();
        std::vector<std::uint32_t> doubles(Words.size() / 2);
        for (std::size_t i = 0; i < doubles.size(); ++i)
            doubles[i] = Words[2 * i] | (std::uint32_t{Words[2 * i + 1]} << 16);
        return doubles;
    }

private:
    std::vector<std::uint16_t> Words;
};

// The atoms by which a template names the system's predefined control classes.
unsigned ClassAtom(TControlClass controlClass) {
    switch (controlClass) {
    case TControlClass::Button:
        return 0x0080;
    case TControlClass::Static:
        return 0x0082;
    case TControlClass::ListBox:
        return 0x0083;
    }
    return 0x0082;
}

void WriteItem(TemplateWriter& out, const TDialogItem& item) {
    out.AlignToDouble();
    out.Double(item.Style);
    out.Double(0);  // extended style
    for (const int measure : {item.X, item.Y, item.W, item.H})
        out.Word(static_cast<unsigned>(measure));
    out.Word(static_cast<unsigned>(item.Id));
    out.Word(0xFFFF);
    out.Word(ClassAtom(item.Class));
    out.Text(item.Text);  // for a picture, the name of its bitmap in the module
    out.Word(0);          // no creation data
}

}  // namespace

std::vector<std::uint32_t> InMemoryTemplate(const TDialogTemplate& dialogTemplate) {
    TemplateWriter out;
    const bool withFont = (dialogTemplate.Style & DS_SETFONT) && dialogTemplate.FontName;
    out.Double(dialogTemplate.Style & ~(WS_VISIBLE | (withFont ? 0 : DS_SETFONT)));
    out.Double(0);  // extended style
    out.Word(static_cast<unsigned>(dialogTemplate.Items.size()));
    for (const int measure :
         {dialogTemplate.X, dialogTemplate.Y, dialogTemplate.W, dialogTemplate.H})
        out.Word(static_cast<unsigned>(measure));
    out.Word(0);  // no menu
    out.Word(0);  // the dialog class
    out.Text(dialogTemplate.Caption);
    if (withFont) {
        out.Word(static_cast<unsigned>(dialogTemplate.FontPoints));
        out.Text(dialogTemplate.FontName);
    }
    for (const TDialogItem& item : dialogTemplate.Items)
        WriteItem(out, item);
    return out.Finish();
}
