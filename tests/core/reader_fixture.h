// A temporary game directory that is the current directory for one test, with helpers that
// write a save game and load it the way the quest view does.
#pragma once

#include "core/quest_reader.h"
#include "core/save_directory.h"
#include "platform/crt/file_read.h"
#include "platform/crt/testing/stand_ins.h"
#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"

#include <gtest/gtest.h>

class ReaderTest : public testing::Test {
protected:
    ReaderTest() {
        game.Enter();
        game.WriteItemList(gamewriter::ExampleItems());
    }
    ~ReaderTest() override { crt::SetOpenFailureForTests(nullptr); }

    // Title line and quest lines, as the quest view puts them together.
    core::QuestList Load(const gamewriter::SaveGame& save, const std::string& suffix = "1") {
        game.WriteSave("DKSAVE" + suffix + ".SAV", save);
        return LoadWritten(suffix);
    }

    core::QuestList LoadBytes(std::span<const std::uint8_t> bytes,
                              const std::string& suffix = "1") {
        game.WriteSaveBytes("DKSAVE" + suffix + ".SAV", bytes);
        return LoadWritten(suffix);
    }

    core::QuestList LoadWritten(const std::string& suffix) {
        if (!core::OpenSaveGame(core::SaveGamePath(suffix), suffix)) {
            ADD_FAILURE() << "OpenSaveGame failed";
            return {};
        }
        core::QuestList list{core::TitleLine()};
        quests = core::AppendQuestLines(list);
        return list;
    }

    // A save game in the example's world holding the given events only.
    static gamewriter::SaveGame WithEvents(std::vector<gamewriter::Event> events) {
        gamewriter::SaveGame save = gamewriter::AnnaSave();
        save.events = std::move(events);
        return save;
    }

    gamewriter::GameDirectory game;
    int quests = -1;
};
