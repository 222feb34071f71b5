// rc-tables: turns the program's resource script into the window framework's C++ tables, so
// every build reads the same script windres compiles.
//   rc-tables SOURCE-ROOT SCRIPT TABLES.cpp [IMAGES.qrc]
// With IMAGES.qrc the images are found in a Qt resource collection of them, written there;
// without, among the program's own resources, by their ids spelled "#201" or their names.
// It reads the statements the script uses (MENU, STRINGTABLE, DIALOG with CONTROLs, BITMAP,
// ICON); ids and style expressions go into the C++ as written, where the same macros give them
// their values, but for the Win32 names of the framework's constants, which become the
// framework's own (WS_CHILD: owl::WsChild, the same letters in CamelCase). The version and the
// manifest are Windows' own and no business of the framework: passed over.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A piece of the script and the line it came from, counted from 1 for error messages. Numbers keep
// their spelling, since they go into the C++ as text; Text holds a string already unquoted and
// unescaped. Comma and Bar leave value empty.
struct Token {
    enum Kind { Word, Number, Text, Comma, Bar } kind;
    std::string value;
    int line;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lines of the script without its preprocessor lines and comments.
std::vector<std::string> ScriptLines(const std::string& script) {
    std::vector<std::string> lines;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        const auto start = line.find_first_not_of(" \t");
        const bool skipped =
            start != std::string::npos && (line[start] == '#' || line.compare(start, 2, "//") == 0);
        // A skipped line leaves an empty one in its place, so that an index into the result plus 1
        // is still the line's number in the script.
        lines.push_back(skipped ? std::string() : line);
    }
    return lines;
}

// The character of an escape that the script's strings use: \t, \n and \\.
char Escaped(char c) {
    switch (c) {
    case 't':
        return '\t';
    case 'n':
        return '\n';
    case '\\':
        return '\\';
    }
    // Any other escape stops the run instead of reaching the tables with a changed meaning.
    throw std::runtime_error(std::string("no escape \\") + c);
}

// A string of the script: "" stands for one quote; other bytes stay as they are.
std::size_t ReadText(const std::string& line, std::size_t at, std::string& text) {
    // On entry at is the opening quote, which the first ++at steps over; the result is the index
    // just past the closing quote, where Tokenize goes on. For "a""b" at index 0, text gains a"b
    // and the result is 6. A string has to end on its own line.
    for (++at; at < line.size(); ++at) {
        if (line[at] == '\\' && at + 1 < line.size()) {
            text += Escaped(line[++at]);
        } else if (line[at] != '"') {
            text += line[at];
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
            text += '"';
            ++at;
        } else {
            return at + 1;
        }
    }
    throw std::runtime_error("a string without its closing quote");
}

// Works line by line, so no token spans two lines, and line ends mean nothing to the parser: a
// statement may be broken between any two tokens.
std::vector<Token> Tokenize(const std::string& script) {
    std::vector<Token> tokens;
    const std::vector<std::string> lines = ScriptLines(script);
    for (std::size_t number = 0; number < lines.size(); ++number) {
        const std::string& line = lines[number];
        const int lineNumber = static_cast<int>(number + 1);
        for (std::size_t at = 0; at < line.size();) {
            const unsigned char c = static_cast<unsigned char>(line[at]);
            if (std::isspace(c)) {
                ++at;
            } else if (c == ',' || c == '|') {
                tokens.push_back({c == ',' ? Token::Comma : Token::Bar, {}, lineNumber});
                ++at;
            } else if (c == '"') {
                std::string text;
                at = ReadText(line, at, text);
                tokens.push_back({Token::Text, text, lineNumber});
            } else {
                // A word runs to the next blank, comma, bar or quote, so WS_CHILD|WS_VISIBLE gives
                // Word, Bar, Word. With none of these left, end is npos and end - at exceeds what
                // remains; substr cuts it to the rest of the line.
                const std::size_t end = line.find_first_of(" \t,|\"", at);
                const std::string word = line.substr(at, end - at);
                // The first character alone decides, so -1 and 0x80 are both Numbers.
                const bool numeric = std::isdigit(c) || c == '-';
                tokens.push_back({numeric ? Token::Number : Token::Word, word, lineNumber});
                at = end == std::string::npos ? line.size() : end;
            }
        }
    }
    return tokens;
}

// The macros of the project's headers that the script includes: an id spelled with one of them
// is a number, any other word a name.
std::map<std::string, std::string> ProjectMacros(const fs::path& root, const std::string& script) {
    // The headers are read as text, not preprocessed: an include counts only at the very start of
    // its line, and includes inside a header are not followed.
    std::map<std::string, std::string> macros;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        const std::string include = "#include \"";
        if (line.compare(0, include.size(), include) != 0)
            continue;
        // For #include "res/resource_ids.h" the prefix has 10 characters and the last quote is at
        // index 28, which leaves the 18 characters of the path.
        const std::string header = line.substr(include.size(), line.rfind('"') - include.size());
        std::istringstream definitions(ReadFile(root / header));
        for (std::string definition; std::getline(definitions, definition);) {
            std::istringstream words(definition);
            std::string directive, name, value;
            if (words >> directive >> name >> value && directive == "#define")
                macros[name] = value;
        }
    }
    return macros;
}

// The framework's headers that the tables include for the constants a script names.
constexpr const char* kConstantHeaders[] = {"platform/owl/control_styles.h",
                                            "platform/owl/message_box_types.h",
                                            "platform/owl/window_styles.h"};

// A name's letters in upper case, without its underscores: WS_CHILD and WsChild alike.
std::string LettersOf(const std::string& name) {
    std::string letters;
    for (const char c : name) {
        if (c != '_')
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return letters;
}

// The framework's constants by the letters of their names.
std::map<std::string, std::string> FrameworkConstants(const fs::path& root) {
    // Matches a type of one word, qualified or not, and captures the name before the equals sign.
    // WsChild is stored under WSCHILD as owl::WsChild. Names that differ only in case or
    // underscores share a key, and the later one wins.
    static const std::regex constant(R"(constexpr\s+[\w:]+\s+(\w+)\s*=)");
    std::map<std::string, std::string> constants;
    for (const char* header : kConstantHeaders) {
        const std::string text = ReadFile(root / header);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), constant);
             it != std::sregex_iterator(); ++it)
            constants[LettersOf((*it)[1])] = "owl::" + (*it)[1].str();
    }
    return constants;
}

// Spells the text as a C++ literal in plain ASCII, with its quotes, so the bytes survive whatever
// encoding the compiler assumes for the source.
std::string CppString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            // C++ ends an octal escape after three digits, so a digit that follows in the text is
            // not drawn into it, as it would be after \x. Byte 0xE4 becomes \344 and a newline
            // \012.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Reads the tokens once, front to back, with a method for each statement that has a table. Menus,
// strings and dialogs are appended as finished C++ text; images are kept as records, because their
// paths depend on how Tables is called. Parse has to run before Tables and Collection, which only
// read what it gathered.
class Parser {
public:
    Parser(std::vector<Token> tokens, std::map<std::string, std::string> macros,
           std::map<std::string, std::string> constants)
        : tokens_(std::move(tokens)), macros_(std::move(macros)), constants_(std::move(constants)) {
    }

    void Parse() {
        while (at_ < tokens_.size()) {
            const Token& first = Next();
            // STRINGTABLE has no id before its keyword, so it must be caught before the word is
            // taken for a resource's name.
            if (first.value == "STRINGTABLE") {
                StringTable();
                continue;
            }
            const std::string id = ResourceId(first);
            const std::string kind = Expect(Token::Word).value;
            if (kind == "MENU")
                Menu(id);
            else if (kind == "DIALOG")
                Dialog(id);
            else if (kind == "BITMAP" || kind == "ICON")
                (kind == "BITMAP" ? bitmaps_ : icons_)
                    .push_back({id, ResourceName(first), Expect(Token::Text).value});
            else if (kind == "VERSIONINFO")
                SkipBlock();
            else if (kind == "RT_MANIFEST")
                Expect(Token::Text);
            else
                Fail(first, "no statement " + kind + " here");
        }
    }

    // Entries end in a comma and a blank, which C++ allows before a closing brace, so lists need
    // no special last entry. inCollection changes only how images are named.
    std::string Tables(bool inCollection) const {
        std::string out =
            "// Made by rc-tables from res/zarvik.rc: edit the script, not this file.\n"
            "#include \"res/script_tables.h\"\n\n"
            "#include \"platform/owl/messages.h\"\n";
        for (const char* header : kConstantHeaders)
            out += "#include \"" + std::string(header) + "\"\n";
        out += "#include \"res/resource_ids.h\"\n\n";
        out += "std::vector<TMenuResource> ScriptMenus() {\n    return {" + menus_ + "};\n}\n\n";
        out +=
            "std::vector<TStringResource> ScriptStrings() {\n    return {" + strings_ + "};\n}\n\n";
        out +=
            "std::vector<TDialogTemplate> ScriptDialogs() {\n    return {" + dialogs_ + "};\n}\n\n";
        out += "std::vector<TImageResource> ScriptBitmaps() {\n    return {" +
               Images(bitmaps_, inCollection) + "};\n}\n\n";
        out += "std::vector<TImageResource> ScriptIcons() {\n    return {" +
               Images(icons_, inCollection) + "};\n}\n";
        return out;
    }

    // The alias is the file's bare name, which gives the path that Images writes for the same
    // file, so the two must change together. Bitmaps and icons share one prefix: their file names
    // have to differ even across folders.
    std::string Collection(const fs::path& root) const {
        std::string out =
            "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/zarvik\">\n";
        for (const auto* images : {&bitmaps_, &icons_})
            for (const Image& image : *images)
                out += "    <file alias=\"" + fs::path(image.file).filename().string() + "\">" +
                       (root / image.file).string() + "</file>\n";
        return out + "  </qresource>\n</RCC>\n";
    }

private:
    struct Image {
        std::string id;
        std::string name;  // as the program's own resources know it: "#201" or a name
        std::string file;
    };

    [[noreturn]] static void Fail(const Token& token, const std::string& what) {
        throw std::runtime_error("line " + std::to_string(token.line) + ": " + what);
    }

    // The returned reference stays good while later tokens are read, because tokens_ is not
    // changed after construction. The throw also ends the loops that wait for BEGIN or END, since
    // NextIs is false at the end of the script.
    const Token& Next() {
        if (at_ >= tokens_.size())
            throw std::runtime_error("the script ends inside a statement");
        return tokens_[at_++];
    }

    const Token& Expect(Token::Kind kind) {
        const Token& token = Next();
        if (token.kind != kind)
            Fail(token, "unexpected \"" + token.value + "\"");
        return token;
    }

    void ExpectWord(const char* word) {
        const Token& token = Expect(Token::Word);
        if (token.value != word)
            Fail(token, std::string("expected ") + word);
    }

    bool NextIs(const char* word) const {
        return at_ < tokens_.size() && tokens_[at_].value == word;
    }

    void Comma() { Expect(Token::Comma); }

    // A resource's id: a macro's number, a literal number, else the word as its name.
    std::string ResourceId(const Token& token) const {
        // A macro stays a word, for the tables include res/resource_ids.h: CM_RELOAD goes out as
        // it is, while IDB_BITMAP1, if no macro, becomes a string literal.
        if (token.kind == Token::Number || macros_.count(token.value))
            return token.value;
        if (token.kind != Token::Word)
            Fail(token, "expected a resource id");
        return CppString(token.value);
    }

    // Here a macro needs its value, since no preprocessor looks inside a string: CM_RELOAD gives
    // #201, as a literal 201 does.
    std::string ResourceName(const Token& token) const {
        if (token.kind == Token::Number)
            return "#" + token.value;
        const auto macro = macros_.find(token.value);
        return macro == macros_.end() ? token.value : "#" + macro->second;
    }

    // Words and numbers joined by "|", as the C++ spells them too.
    std::string Expression() {
        // WS_CHILD | 0x1 becomes owl::WsChild | 0x1. Only a bar continues the expression; another
        // token is left for the caller.
        std::string expression = Term(Next());
        while (at_ < tokens_.size() && tokens_[at_].kind == Token::Bar) {
            ++at_;
            expression += " | " + Term(Next());
        }
        return expression;
    }

    // A word that names a framework constant in Win32's spelling becomes the framework's name.
    std::string Term(const Token& token) const {
        // The project's macros come first, so one of them wins over a framework constant with the
        // same letters. A word found in neither goes out unchanged, for the C++ compiler to
        // resolve.
        if (token.kind != Token::Word || macros_.count(token.value))
            return token.value;
        const auto constant = constants_.find(LettersOf(token.value));
        return constant == constants_.end() ? token.value : constant->second;
    }

    std::string Number() { return Expect(Token::Number).value; }

    // Takes two levels only, popups and their items; a POPUP within a POPUP fails in MenuItem. One
    // popup comes out as {"File", {{CM_OPEN, "Open"}, }}, with the items' own commas kept.
    void Menu(const std::string& id) {
        std::string popups;
        ExpectWord("BEGIN");
        while (!NextIs("END")) {
            ExpectWord("POPUP");
            popups += "{" + CppString(Expect(Token::Text).value) + ", {";
            ExpectWord("BEGIN");
            while (!NextIs("END"))
                popups += MenuItem() + ", ";
            ExpectWord("END");
            popups += "}}, ";
        }
        ExpectWord("END");
        menus_ += "{.Id = " + id + ", .Popups = {" + popups + "}}, ";
    }

    std::string MenuItem() {
        ExpectWord("MENUITEM");
        if (NextIs("SEPARATOR")) {
            ++at_;
            return "{}";
        }
        // The script gives the text before the id and the table wants the id first, so the text is
        // read ahead and held.
        const std::string text = CppString(Expect(Token::Text).value);
        Comma();
        return "{" + Expression() + ", " + text + "}";
    }

    // The fixed part up to BEGIN, then blocks within blocks down to their END.
    void SkipBlock() {
        while (!NextIs("BEGIN"))
            Next();
        // The first token read is the BEGIN that ended the loop above, so depth starts at 1: BEGIN
        // BEGIN END END counts 1, 2, 1, 0 and stops behind the last END.
        int depth = 0;
        do {
            const Token& token = Next();
            depth += token.value == "BEGIN" ? 1 : token.value == "END" ? -1 : 0;
        } while (depth > 0);
    }

    // An id is followed by its string with no comma between. Entries are appended, so several
    // string tables join into one list.
    void StringTable() {
        ExpectWord("BEGIN");
        while (!NextIs("END")) {
            const std::string id = Expression();
            strings_ += "{" + id + ", " + CppString(Expect(Token::Text).value) + "}, ";
        }
        ExpectWord("END");
    }

    // The frame begins with the bare X, whose designator is added at the end: 10, 20, 200, 100
    // gives "10, .Y = 20, .W = 200, .H = 100, ".
    void Dialog(const std::string& id) {
        std::string frame = Number() + ", ";
        for (int i = 0; i < 3; ++i) {
            Comma();
            frame += (i == 0 ? ".Y = " : i == 1 ? ".W = " : ".H = ") + Number() + ", ";
        }
        // The caption is held apart because it goes out before .X, and C++ takes designators only
        // in the order of the members. STYLE and FONT keep the script's order; one left out gets
        // no designator, so its member keeps its default.
        std::string options, caption = "nullptr";
        while (!NextIs("BEGIN")) {
            const Token& option = Expect(Token::Word);
            if (option.value == "STYLE") {
                options += ".Style = " + Expression() + ", ";
            } else if (option.value == "CAPTION") {
                caption = CppString(Expect(Token::Text).value);
            } else if (option.value == "FONT") {
                const std::string points = Number();
                Comma();
                options += ".FontName = " + CppString(Expect(Token::Text).value) +
                           ", .FontPoints = " + points + ", ";
            } else {
                Fail(option, "no dialog option " + option.value);
            }
        }
        ExpectWord("BEGIN");
        std::string items;
        while (!NextIs("END"))
            items += Control() + ", ";
        ExpectWord("END");
        dialogs_ += "{.Id = " + id + ", .Caption = " + caption + ", .X = " + frame + options +
                    ".Items = {" + items + "}}, ";
    }

    std::string Control() {
        ExpectWord("CONTROL");
        // The parts are read into locals in the script's order, since the table wants class, id,
        // text, place, style. Reading them inside the final sum would not do: C++ does not fix the
        // order in which operands of + are evaluated.
        const std::string text = Expect(Token::Text).value;
        Comma();
        const std::string id = Expression();
        Comma();
        const Token& windowClass = Expect(Token::Text);
        Comma();
        const std::string style = Expression();
        std::string place;
        for (int i = 0; i < 4; ++i) {
            Comma();
            place += Number() + ", ";
        }
        return "{" + ControlClass(windowClass) + ", " + id + ", " +
               (text.empty() ? "nullptr" : CppString(text)) + ", " + place + style + "}";
    }

    // The class must match in capitals, and one outside the map fails with its line number.
    static std::string ControlClass(const Token& windowClass) {
        static const std::map<std::string, std::string> classes = {
            {"BUTTON", "Button"}, {"STATIC", "Static"}, {"LISTBOX", "ListBox"}};
        const auto found = classes.find(windowClass.value);
        if (found == classes.end())
            Fail(windowClass, "no control class " + windowClass.value);
        return "TControlClass::" + found->second;
    }

    // The same bitmap comes out as {CM_RELOAD, "#201"} or, in a collection, with :/zarvik/ and its
    // file name.
    static std::string Images(const std::vector<Image>& images, bool inCollection) {
        std::string out;
        for (const Image& image : images)
            out += "{" + image.id + ", " +
                   CppString(inCollection ? ":/zarvik/" + fs::path(image.file).filename().string()
                                          : image.name) +
                   "}, ";
        return out;
    }

    std::vector<Token> tokens_;
    std::map<std::string, std::string> macros_;
    std::map<std::string, std::string> constants_;
    std::size_t at_ = 0;
    std::string menus_, strings_, dialogs_;
    std::vector<Image> bitmaps_, icons_;
};

// A failed open makes the writing and the flush fail too, so the one test at the end covers
// opening, writing and the last buffered bytes. Binary mode keeps \n a single byte on every
// platform.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fputs("Usage: rc-tables SOURCE-ROOT SCRIPT TABLES.cpp [IMAGES.qrc]\n", stderr);
        return 2;
    }
    try {
        const fs::path root = argv[1];
        const std::string script = ReadFile(argv[2]);
        Parser parser(Tokenize(script), ProjectMacros(root, script), FrameworkConstants(root));
        // The whole script is parsed before anything is written, so an error in it leaves earlier
        // output files as they were.
        parser.Parse();
        const bool inCollection = argc == 5;
        WriteFile(argv[3], parser.Tables(inCollection));
        if (inCollection)
            WriteFile(argv[4], parser.Collection(root));
    } catch (const std::exception& error) {
        // The script is named whichever file failed; the error's own text gives the line or the
        // path.
        std::fprintf(stderr, "rc-tables: %s: %s\n", argv[2], error.what());
        return 1;
    }
    return 0;
}
