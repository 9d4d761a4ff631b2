// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakes/CoreFakes.h"

#include "core/drill/Module1.h"
#include "core/record/RecorderSwitch.h"
#include "platform/Form.h"
#include "platform/FormsRuntime.h"
#include "platform/LocaleNumberConverter.h"
#include "platform/MessageBoxes.h"
#include "platform/TranslatedWording.h"
#include "platform/os/ProgramStarter.h"
#include "platform/os/Registry.h"
#include "screens/FormNames.h"
#include "screens/RecordNotice.h"
#include "screens/ScreenServices.h"

#include <QString>

#include <deque>
#include <map>
#include <string>
#include <vector>

// Records every message box and answers as the test says (Yes/No boxes: No unless told).
class RecordingMessageBoxes : public MessageBoxes
{
public:
    struct Shown
    {
        QString over; // the window it was shown over
        Message message;
    };
    std::vector<Shown> shown;
    std::deque<MessageAnswer> answers;

    MessageAnswer show(QWidget* parent, const Message& message) override;
    std::vector<QString> texts() const;
};

class RecordingStarter : public ProgramStarter
{
public:
    std::vector<std::string> started;
    bool succeeds = true;

    bool start(const std::string& path) override
    {
        started.push_back(path);
        return succeeds;
    }
};

// Serves text values under the machine-wide root; every other key is missing.
class FakeRegistry : public Registry
{
public:
    std::map<std::pair<std::string, std::string>, std::string> values; // (key, value name) -> text

    long openKey(std::uint32_t root, const std::string& keyName, std::uint32_t access, Key& key) override;
    long queryValue(Key key, const std::string& valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& size) override;
    long closeKey(Key key) override;

private:
    std::vector<std::string> m_openKeys;
};

// The whole program on the offscreen platform, with its outside world replaced.
class ScreenRig
{
public:
    ScreenRig();
    // With these message boxes in place of the recording ones.
    explicit ScreenRig(MessageBoxes& boxes);
    ~ScreenRig();

    AppState state;
    FakeClock clock;
    SeededTestRandom random{20261213u};
    LocaleNumberConverter numbers{QLocale(QLocale::English, QLocale::UnitedStates)};
    RecordingMessageBoxes messages;
    RecordingStarter starter;
    FakeRegistry registry;
    std::string calculator = "/usr/bin/test-calculator";
    TranslatedWording wording;
    RecorderSwitch recorder; // keeps nothing unless a test hands it a record
    FakeWallClock wallClock;
    RecordNotice notice;
    ScreenServices services;
    int ends = 0;
    FormsRuntime forms{[this] { ++ends; }};

    Form* show(const QString& form);
    Form* loaded(const QString& form) const { return forms.loaded(form); }
    std::vector<QString> loadedForms() const;

    template <typename Widget> Widget* find(const QString& form, const QString& control) const
    {
        Form* window = loaded(form);
        return window ? window->findChild<Widget*>(control) : nullptr;
    }

    // Real mouse and key events, and the deletions they leave behind.
    void click(const QString& form, const QString& control);
    void press(const QString& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& form, const QString& text);

    // The drill screen's question as it reads: "7 X 8".
    QString question() const;
    // The drill screen's clock as it reads.
    QString drillClock() const;
    // Brings the clock's next tick forward; true once the clock reads `expected`.
    bool clockTickShows(const QString& expected);
    QString rightAnswer() const;
    // Answers questions right, by keyboard, until the drill screen goes or `count` are answered.
    int answerRight(int count = 1000);

    // Choice, setup and Start, all by mouse.
    void startDrill(const QString& operationOption, const QString& levelOption, const QString& orderOption = {});

private:
    void settle();
};

// Readable failures for the toolkit's strings.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
