// Save As through the real dialog, run on the quest view, with what a test of it reads back:
// the bytes of a file and the current directory.
#pragma once

#include "platform/crt/current_dir.h"
#include "platform/owl/messages.h"
#include "platform/owl/testing/save_dialog_actions.h"
#include "platform/owl/testing/save_dialog_responder.h"
#include "res/resource_ids.h"
#include "tests/ui/quest_view_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class ExportTest : public QuestViewTest {
protected:
    ExportTest() {
        std::filesystem::create_directory(game.Root() / "out");
        out = std::filesystem::canonical(game.Root() / "out");
    }

    // Save As, answered as given; the one dialog's record.
    SaveDialogRecord SaveAs(SaveDialogResponder::Answerer answer) {
        SaveDialogResponder responder(std::move(answer));
        view->SendMessage(owl::WmCommand, CM_SAVEAS);
        EXPECT_EQ(responder.Dialogs().size(), 1u);
        return responder.Dialogs().empty() ? SaveDialogRecord{} : responder.Dialogs()[0];
    }

    // The name typed into the dialog, as the Windows-1252 file with CR LF.
    static SaveDialogResponder::Answerer Typing(const std::string& name) {
        return [name](TFileSaveDialog& d) {
            ChooseFileType(d, kWindows1252Type);
            TypeFileName(d, name);
            PressSave(d);
        };
    }

    // The types the dialog lists and the one it starts with; the name is then saved at once.
    struct TypesShown {
        std::vector<std::string> filters;
        std::string selected;
    };
    TypesShown SaveAtOnce(const std::string& name) {
        TypesShown shown;
        SaveAs([&](TFileSaveDialog& d) {
            shown = {ShownFilters(d), SelectedFilter(d)};
            TypeFileName(d, name);
            PressSave(d);
        });
        return shown;
    }

    static constexpr const char* kWindows1252Type = "Text Files (*.txt)";
    static constexpr const char* kUtf8Type = "Text Files, UTF-8 (*.txt)";

    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static std::string Current() { return crt::CurrentDirectory().value_or("?"); }

    static gamewriter::SaveGame SaveWithEvents(std::vector<gamewriter::Event> events) {
        gamewriter::SaveGame save = gamewriter::AnnaSave();
        save.events = std::move(events);
        return save;
    }

    static gamewriter::Event ReturnCup() { return gamewriter::AnnaSave().events.at(1); }

    std::filesystem::path out;
};
