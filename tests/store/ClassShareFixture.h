// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StoreFixture.h"

#include "fakes/FewCharactersUnicode.h"
#include "store/ClassShare.h"

#include <cstdlib>
#include <deque>
#include <memory>

// Computers of a class, each with a record in a data folder of its own, sharing one class folder.
class ClassShareTest : public StoreTest
{
protected:
    struct Computer
    {
        std::string record;
        std::unique_ptr<ProgressStore> store;
        std::unique_ptr<ClassShare> share;

        PlayerId player(const std::string& name) const
        {
            for (const Player& each : store->players()) {
                if (each.name == name)
                    return each.id;
            }
            return 0;
        }
    };

    ClassShareTest() { std::filesystem::create_directories(classFolder); }
    ~ClassShareTest() override
    {
        computers.clear();
        std::error_code ignored; // within the test's own folder unless placed elsewhere
        std::filesystem::remove_all(classFolder.parent_path(), ignored);
    }

    // Computer `n` (from 0), its record made on first use with one child called `firstChild`.
    Computer& computer(int n, const std::string& firstChild = "Ada", ShareHooks hooks = {})
    {
        if (computers.size() <= static_cast<std::size_t>(n))
            computers.resize(static_cast<std::size_t>(n) + 1);
        Computer& made = computers[static_cast<std::size_t>(n)];
        if (!made.store) {
            const auto data = folder / ("pc" + std::to_string(n));
            made.record = recordPathIn(data.string());
            StoreOptions options;
            options.machineName = "pc" + std::to_string(n);
            options.unicode = &unicode;
            made.store = std::make_unique<ProgressStore>(made.record, firstChild, wallClock, options);
            made.share = std::make_unique<ClassShare>(made.record, wallClock, &unicode, std::move(hooks));
        }
        return made;
    }

    // Computer `n`'s record opened again, as after the program was started again.
    void reopen(int n)
    {
        Computer& again = computers[static_cast<std::size_t>(n)];
        again.share.reset();
        again.store.reset();
        StoreOptions options;
        options.machineName = "pc" + std::to_string(n);
        options.unicode = &unicode;
        again.store = std::make_unique<ProgressStore>(again.record, "", wallClock, options);
        again.share = std::make_unique<ClassShare>(again.record, wallClock, &unicode);
    }

    std::string classPath() const { return classFolder.string(); }

    // Every answer of the record as its child's class UUID and the answer's time and fact, sorted:
    // two records that hold the same answers once each give the same list.
    static std::vector<std::string> answersOf(const std::string& record)
    {
        Database db(record, Database::Mode::ReadOnly);
        Statement select(db, "SELECT p.uuid || ' ' || a.answered_utc_ms || ' ' || a.a || a.sign || a.b || ' '"
                             " || a.time_ms FROM answers a JOIN players p ON p.id = a.player_id ORDER BY 1");
        std::vector<std::string> answers;
        while (select.step())
            answers.push_back(select.text(0));
        return answers;
    }

    static std::string uuidOf(const Computer& on, const std::string& name)
    {
        Database db(on.record, Database::Mode::ReadOnly);
        Statement select(db, "SELECT uuid FROM players WHERE name = ?1");
        select.bind(1, name);
        return select.step() ? select.text(0) : std::string("(none)");
    }

    // Answers in all the files computer `n` published: each once, however often it was cut off.
    std::int64_t publishedAnswers(int n)
    {
        std::int64_t answers = 0;
        for (const auto& entry : std::filesystem::directory_iterator(classFolder / computer(n).share->computerUuid())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(".~") || name.starts_with("class-"))
                continue;
            Database published(entry.path().string(), Database::Mode::ReadOnlyUnchanging);
            Statement select(published, "SELECT count(*) FROM answers");
            answers += select.step() ? select.integer(0) : 0;
        }
        return answers;
    }

    // Starts the class on computer 0, whose children are `children`, and joins `others` more.
    void startClass(const std::vector<std::string>& children, int others)
    {
        Computer& teacher = computer(0, children.front());
        for (std::size_t n = 1; n < children.size(); ++n)
            teacher.store->addPlayer(children[n]);
        ASSERT_EQ(teacher.share->join(classPath(), "3B"), JoinResult::Started);
        ASSERT_TRUE(teacher.share->share().reached);
        for (int n = 1; n <= others; ++n) {
            ASSERT_EQ(computer(n, "Zed" + std::to_string(n)).share->join(classPath(), ""), JoinResult::Joined);
            ASSERT_TRUE(computer(n).share->share().reached);
        }
    }

    FewCharactersUnicode unicode;
    // In the test's own folder; or, with NUMBRIO_TEST_CLASS_FOLDERS set, in a folder of the
    // test's own there: the Windows tests put it on a mapped network drive so.
    const std::filesystem::path classFolder = classFolderUnder(std::getenv("NUMBRIO_TEST_CLASS_FOLDERS"));

    std::deque<Computer> computers; // a computer stays where it is as more are added
private:
    std::filesystem::path classFolderUnder(const char* elsewhere) const
    {
        if (!elsewhere || !*elsewhere)
            return folder / "class" / "3B";
        return std::filesystem::path(elsewhere) / folder.filename() / "3B";
    }
};
