// SPDX-License-Identifier: GPL-3.0-or-later
#include "Captions.h"
#include "ScreenRig.h"

#include "fakes/FakeProgressRecord.h"

#include "core/check/CheckDraw.h"
#include "core/check/CheckSequencer.h"
#include "core/record/CalendarTime.h"

#include "platform/TranslatedWording.h"
#include "platform/Translation.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// Checks the translations from the choice of a language down to the words each window shows. A
// Translation works on the whole application for as long as it lives, so the tests create it
// before the screens and keep it in scope while they read texts. Smaller tests ask for single
// words, plurals, dates and result messages. The largest one sends a Walk through the windows
// twice, once in English and once translated, and compares the two maps of texts entry by entry.
TEST(Translation, speaksTheFirstOfTheUsersLanguagesThatItHas)
{
    // The list must match in content and in order. A new language also needs an entry in
    // sameAsEnglish, as EveryLanguage runs over this same list.
    EXPECT_EQ(Translation::available(),
              (QStringList{u"de"_s, u"es"_s, u"fr"_s, u"it"_s, u"nl"_s, u"pl"_s, u"pt_BR"_s}));
    // Asks the application afresh at each call, so one lambda shows the text before, during and
    // after a translation's life.
    const auto next = [] { return QCoreApplication::translate("frmChoose", "Next"); };
    {
        // Japanese is not in the list above, so the next wish decides: de-AT has no file of its
        // own and falls back to de. French comes too late to matter.
        const Translation translation({u"ja-JP"_s, u"de-AT"_s, u"fr-FR"_s});
        EXPECT_EQ(translation.language(), u"de"_s);
        EXPECT_EQ(next(), u"Weiter"_s);
    }
    EXPECT_EQ(next(), u"Next"_s) << "the translation goes with its owner";
    {
        // English needs no file, yet it counts as a language the program has: the search ends at
        // en-GB, language() stays empty and the German after it is not taken.
        const Translation translation({u"en-GB"_s, u"de-DE"_s});
        EXPECT_EQ(translation.language(), QString());
        EXPECT_EQ(next(), u"Next"_s);
    }
    // The wish is written with a hyphen, the language's name with an underscore.
    const Translation translation({u"pt-BR"_s});
    EXPECT_EQ(translation.language(), u"pt_BR"_s);
    EXPECT_EQ(next(), u"Próximo"_s);
}

TEST(Translation, namesTheStandardButtonsEvenWithoutQtsOwnTranslations)
{
    // The program's own files alone, as a Qt without its translations (a static build) has them:
    // where Qt's are installed they answer first and would hide a button the program's lack.
    for (const QString& language : Translation::available()) {
        // Loaded but not installed, so translate() below looks in this one file and gives an empty
        // text for what the file lacks.
        QTranslator program;
        ASSERT_TRUE(program.load(u"numbrio_"_s + language, u":/i18n"_s)) << language.toStdString();
        for (const char* button : {"OK", "&Yes", "&No"}) {
            // The ampersand that marks the shortcut is part of the key: "Yes" without it would be
            // another text and would not be found.
            EXPECT_FALSE(program.translate("QPlatformTheme", button).isEmpty())
                << language.toStdString() << ": " << button;
        }
    }
    QTranslator polish;
    ASSERT_TRUE(polish.load(u"numbrio_pl"_s, u":/i18n"_s));
    EXPECT_EQ(polish.translate("QPlatformTheme", "&Yes"), u"&Tak"_s);
    EXPECT_EQ(polish.translate("QPlatformTheme", "&No"), u"&Nie"_s);
}

struct QtTextCase
{
    // Goes to Translation as it stands, so pt_BR also shows that a name with an underscore is
    // understood.
    const char* language;
    // UTF-8, without the shortcut that the menu may add after a tab.
    const char* selectAll;
};

// GoogleTest finds this by the argument's type and names a failing case by its language instead of
// printing its bytes.
void PrintTo(const QtTextCase& c, std::ostream* out)
{
    *out << c.language;
}

class QtsOwnTexts : public testing::TestWithParam<QtTextCase>
{
};

// Qt, not the program, names what the answer box's context menu offers; on Windows those texts
// come from the program itself, so a language missing from it shows here as English.
TEST_P(QtsOwnTexts, nameTheAnswerBoxsContextMenuInTheLanguage)
{
    // Comes before the rig, so that the screens are built with the language in place. For "en" it
    // holds no language and the menu keeps Qt's own English.
    const Translation translation({QString::fromLatin1(GetParam().language)});
    ScreenRig rig;
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    auto* answerBox = rig.find<QLineEdit>(FormNames::frmMain, u"txtAnswer"_s);
    ASSERT_NE(answerBox, nullptr);
    // The caller owns this menu. Declared after the rig, it is destroyed first, while the answer
    // box still exists.
    const std::unique_ptr<QMenu> menu(answerBox->createStandardContextMenu());
    // Select All comes last, after Undo, Redo, Cut, Copy, Paste and Delete; its text may end in
    // a tab and the shortcut.
    ASSERT_FALSE(menu->actions().isEmpty());
    // Takes what stands before the first tab: "Select All" and a tab and "Ctrl+A" gives "Select
    // All", and a text without a tab comes back whole.
    EXPECT_EQ(menu->actions().last()->text().section(u'\t', 0, 0), QString::fromUtf8(GetParam().selectAll));
}

// "en" is not among the available languages; it pins the text that a missing translation would
// show, which the other cases must differ from.
INSTANTIATE_TEST_SUITE_P(Languages, QtsOwnTexts,
                         testing::Values(QtTextCase{"de", "Alles auswählen"}, QtTextCase{"fr", "Tout sélectionner"},
                                         QtTextCase{"es", "Seleccionar todo"}, QtTextCase{"it", "Seleziona tutto"},
                                         QtTextCase{"nl", "Alles selecteren"}, QtTextCase{"pt_BR", "Selecionar tudo"},
                                         QtTextCase{"pl", "Zaznacz wszystko"}, QtTextCase{"en", "Select All"}));

struct CountedCase
{
    const char* language;
    // Picks the text to count with; its plural forms are looked up for count in the language set.
    Words words;
    long long count;
    // The whole result, number included, as UTF-8.
    const char* text;
};

void PrintTo(const CountedCase& c, std::ostream* out)
{
    *out << c.language << ' ' << c.count;
}

class CountedWords : public testing::TestWithParam<CountedCase>
{
};

TEST_P(CountedWords, takeTheLanguagesOwnPluralForm)
{
    // For "en" and "ja" no translation is installed, and the English forms must come out of the
    // same call.
    const Translation translation({QString::fromLatin1(GetParam().language)});
    EXPECT_EQ(TranslatedWording().counted(GetParam().words, GetParam().count), GetParam().text);
}

// 12 and 22 both end in 2 but take different Polish forms, "12 minut" and "22 minuty", so a rule
// that looked at the last digit alone would fail here. Zero is tried in three languages because
// they disagree: Polish and German use a plural for it, French the singular.
INSTANTIATE_TEST_SUITE_P(
    Languages, CountedWords,
    testing::Values(
        // Polish has three forms: one, a few (2-4, 22-24...), many (5-21, 25-31...).
        CountedCase{"pl", Words::Minutes, 1, "1 minuta"}, CountedCase{"pl", Words::Minutes, 2, "2 minuty"},
        CountedCase{"pl", Words::Minutes, 5, "5 minut"}, CountedCase{"pl", Words::Minutes, 12, "12 minut"},
        CountedCase{"pl", Words::Minutes, 22, "22 minuty"}, CountedCase{"pl", Words::Seconds, 0, "0 sekund"},
        CountedCase{"pl", Words::ExtraTries, 1, "1 dodatkowa próba"},
        CountedCase{"pl", Words::ExtraTries, 3, "3 dodatkowe próby"},
        CountedCase{"pl", Words::ExtraTries, 7, "7 dodatkowych prób"}, CountedCase{"de", Words::Minutes, 1, "1 Minute"},
        CountedCase{"de", Words::Minutes, 0, "0 Minuten"},
        // French counts none as one.
        CountedCase{"fr", Words::Seconds, 0, "0 seconde"}, CountedCase{"fr", Words::Seconds, 2, "2 secondes"},
        // English, and a language the program lacks, say it as the program always has.
        CountedCase{"en", Words::ExtraTries, 1, "1 extra try"},
        CountedCase{"ja", Words::ExtraTries, 2, "2 extra tries"}));

TEST(TranslatedWording, inEnglishIsTheCoresOwnEnglish)
{
    // No Translation is alive here, so the texts looked up must fall through to the English in the
    // source.
    const TranslatedWording translated;
    // Runs over the ids by number, so words added to the enum are compared without a change here,
    // as long as wordsCount grows with them.
    for (std::size_t id = 0; id < wordsCount; ++id) {
        const auto words = static_cast<Words>(id);
        // A text with %n is a pattern that needs a number, so it is compared through counted()
        // below and a plain one directly.
        if (englishWording().text(words).find("%n") == std::string::npos) {
            EXPECT_EQ(translated.text(words), englishWording().text(words)) << id;
            continue;
        }
        // 1 takes the singular and the others the plural; 61 ends in 1 and must still be plural in
        // English.
        for (const long long count : {0, 1, 2, 61})
            EXPECT_EQ(translated.counted(words, count), englishWording().counted(words, count)) << id;
    }
}

namespace {

// Everything the program shows or says on one walk through every window: captions, window
// titles, the names a screen reader reads, and every message, by where they appear. Each
// caption is also checked to show whole within its window.
class Walk
{
public:
    // The key is the window's name, a suffix for its state, a slash and the control's name, or
    // "message" and its number. Keys must not hold translated words, or the two walks could not be
    // matched. Two texts under one key leave the later one.
    std::map<std::string, QString> texts;

    // The whole walk happens here, and each step relies on the window the one before it left open.
    // A step moved or dropped can break the clicks after it. Afterwards the texts are all that a
    // caller can reach.
    Walk()
    {
        // Two players, one with a drill and some answers, for the progress windows.
        const PlayerId ada = record.add("Ada").id;
        record.add("Bo");
        const DrillId drill =
            record.addDrill(ada, {0, 1'700'000'000'000, "multiply", 12, true, DrillKind::Tables}, 125s).id;
        record.addAnswer(drill, {7, "X", 8, 56}, {0, 1s, 0});
        record.addAnswer(drill, {6, "X", 7, 42}, {1, 1s, 0});
        // Must be set before the first window is shown, so that the screens find the record from
        // the start.
        rig.services.record = &record;
        rig.state.CurrentPlayer = record.people.front();
        // The time is set by hand here and moved by hand later, so both walks see the same moments
        // and differ in language alone.
        rig.clock.moment = Moment{} + 9h;
        rig.show(FormNames::frmChoose);
        look(FormNames::frmChoose);
        rig.click(FormNames::frmChoose, u"btnNext"_s);
        rig.click(FormNames::frmChoose, u"optMultiply"_s);
        rig.click(FormNames::frmChoose, u"btnNext"_s);
        look(FormNames::frmStartMultiply);
        // Start is pressed with nothing chosen on this screen; the click on Back right after
        // relies on the screen being still there.
        rig.click(FormNames::frmStartMultiply, u"btnStart"_s);
        rig.click(FormNames::frmStartMultiply, u"btnBack"_s);
        rig.click(FormNames::frmChoose, u"optAdd"_s);
        rig.click(FormNames::frmChoose, u"btnNext"_s);
        // Addition uses the same window as multiplication. Without the suffix its texts would
        // overwrite those of the multiplication setup.
        look(FormNames::frmStartMultiply, "add");
        rig.click(FormNames::frmStartMultiply, u"btnBack"_s);
        rig.click(FormNames::frmChoose, u"optDivide"_s);
        rig.click(FormNames::frmChoose, u"btnNext"_s);
        look(FormNames::FrmStartDivide);
        // Tables set beyond the numbers chosen: a message, and the setup screen stays.
        rig.state.CurrentPlayer.tables["divide"] = {7};
        rig.click(FormNames::FrmStartDivide, u"btnStart"_s);
        // With the tables gone the same button gets through to the drill, which the steps below
        // need.
        rig.state.CurrentPlayer.tables.clear();
        rig.click(FormNames::FrmStartDivide, u"btnStart"_s);

        rig.clock.moment += 75s;
        // 75 seconds read as 1:15. The call is made for its tick, which brings the clock's text up
        // to date before the look; its answer is not used.
        rig.clockTickShows(u"1:15"_s);
        look(FormNames::frmMain);
        rig.press(FormNames::frmMain, Qt::Key_Return);
        // With no calculator to be found, Help has to say so, which adds that message to the walk.
        rig.calculator.clear();
        rig.click(FormNames::frmMain, u"btnHelp"_s);
        // More facts missed than the results list, so the list ends in a count of the rest.
        for (int missed = 0; missed < 10; ++missed) {
            // A wrong answer puts the fact among the missed ones and the right answer after it
            // moves on, so ten turns miss ten facts.
            rig.type(FormNames::frmMain, u"999"_s);
            rig.press(FormNames::frmMain, Qt::Key_Return);
            rig.answerRight(1);
        }
        rig.click(FormNames::frmMain, u"btnExit"_s);

        look(FormNames::frmTimeEnd, " with misses");
        // Practises the missed facts in frmMain. This first round gets a miss and ends early by
        // btnExit; the second is answered right to its end, so the results show two different
        // outcomes.
        rig.click(FormNames::frmTimeEnd, u"btnPractise"_s);
        rig.type(FormNames::frmMain, u"999"_s);
        rig.press(FormNames::frmMain, Qt::Key_Return);
        rig.click(FormNames::frmMain, u"btnExit"_s);
        look(FormNames::frmTimeEnd, " after a practice round");
        rig.click(FormNames::frmTimeEnd, u"btnPractise"_s);
        rig.answerRight();
        look(FormNames::frmTimeEnd);
        // Today's review: the facts left, and beneath its results what it grew.
        beginReview(rig.state, {"multiply", {{7, "X", 8, 56}, {6, "X", 7, 42}}}, rig.clock.moment);
        rig.show(FormNames::frmMain);
        // Drops the results of the practice round, so that the window looked at after the review
        // has been loaded anew.
        rig.forms.unload(FormNames::frmTimeEnd);
        look(FormNames::frmMain, " in a review");
        rig.answerRight();
        look(FormNames::frmTimeEnd, " after a review");
        rig.click(FormNames::frmTimeEnd, u"btnExit"_s);
        // The first press of Exit is turned down and leaves the window open. Yes has to be queued
        // before the second press, since the question is asked and answered within the click.
        rig.messages.answers.push_back(MessageAnswer::Yes);
        rig.click(FormNames::frmTimeEnd, u"btnExit"_s);
        look(FormNames::frmSplash);
        rig.show(FormNames::frmAbout);
        look(FormNames::frmAbout);
        rig.click(FormNames::frmAbout, u"cmdSysInfo"_s);
        rig.forms.unload(FormNames::frmAbout);
        rig.show(FormNames::frmWhoIsPlaying);
        look(FormNames::frmWhoIsPlaying);
        // Filled before frmReview is shown, which has these two facts to offer.
        rig.state.TodaysReview = {"multiply", {{7, "X", 8, 56}, {6, "X", 7, 42}}};
        rig.show(FormNames::frmReview);
        look(FormNames::frmReview);
        rig.show(FormNames::frmProgress);
        auto* tabs = rig.find<QTabWidget>(FormNames::frmProgress, u"tabProgress"_s);
        // One look per tab, since a page gets its layout when it is shown. The tab's number goes
        // into the key and not its title, which is translated.
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QCoreApplication::processEvents(); // the page shown is laid out
            look(FormNames::frmProgress, " on tab " + std::to_string(tab));
        }
        rig.click(FormNames::frmProgress, u"btnRemove"_s); // the question, answered No
        rig.forms.unload(FormNames::frmProgress);
        lookAtTheCheck();

        // Read at the very end, when every message of the walk is there. They are told apart by
        // order alone, so both walks must raise the same ones in the same order.
        for (std::size_t i = 0; i < rig.messages.shown.size(); ++i) {
            const Message& message = rig.messages.shown[i].message;
            texts["message " + std::to_string(i) + " text"] = message.text;
            texts["message " + std::to_string(i) + " title"] = message.title;
        }
    }

private:
    // The rig's services point to this record. It stands before the rig so that it is built first
    // and destroyed last.
    FakeProgressRecord record;
    ScreenRig rig;

    // The times tables check asking, its time left said, and its score with more facts missed
    // than the list shows.
    void lookAtTheCheck()
    {
        // Set before frmCheck is shown, as the check is one of the order modes.
        rig.state.OrderMode = std::string(Tokens::TablesCheck);
        rig.show(FormNames::frmCheck);
        // Stands in for real waiting: moves the rig's clock and then fires the frame timer's
        // signal by hand, so the window's handler has run when the call returns.
        const auto frameAfter = [this](Span span) {
            rig.clock.moment += span;
            QMetaObject::invokeMethod(rig.find<QTimer>(FormNames::frmCheck, u"tmrFrame"_s), "timeout");
        };
        frameAfter(checkPause);
        rig.press(FormNames::frmCheck, Qt::Key_T, Qt::ControlModifier);
        look(FormNames::frmCheck, " asking");
        // Each turn lets a question run out of time and then lets the pause after it pass. The ten
        // turns beyond the practice questions supply the missed facts for the list.
        for (int question = 0; question < checkPracticeQuestions + 10; ++question) {
            frameAfter(checkTimeLimit);
            frameAfter(checkPause);
        }
        // Ends the check before its last question, and the score comes up in the same window.
        rig.press(FormNames::frmCheck, Qt::Key_Escape);
        look(FormNames::frmCheck, " with its score");
        rig.forms.unload(FormNames::frmCheck);
    }

    // Records the texts of a loaded window under its name and suffix, and checks the layout on the
    // way. Being a void function it may use ASSERT: a window that is not loaded ends this look but
    // not the walk, and its texts are then lacking from the map.
    void look(const QString& formName, const std::string& as = {})
    {
        Form* form = rig.loaded(formName);
        ASSERT_NE(form, nullptr) << formName.toStdString();
        const std::string where = formName.toStdString() + as + "/";
        texts[where + "title"] = form->windowTitle();
        for (QWidget* control : form->findChildren<QWidget*>()) {
            const std::string name = where + control->objectName().toStdString();
            // Taken before the visibility test below, so hidden controls have their words compared
            // too. Empty texts are left out, as they would be equal in every language.
            if (!shownText(control).isEmpty())
                texts[name] = shownText(control);
            // Kept under a key of its own, because what is read aloud can be in English while the
            // text shown is translated.
            if (!control->accessibleName().isEmpty())
                texts[name + " (read)"] = control->accessibleName();
            if (!control->accessibleDescription().isEmpty())
                texts[name + " (read after)"] = control->accessibleDescription();
            // A tab not shown has no place of its own yet; it is looked at when it shows.
            if (!control->isVisibleTo(form))
                continue;
            EXPECT_TRUE(showsWhole(*control)) << name << ": " << shownText(control).toStdString();
            // What a window scrolls is in it once scrolled to: it must lie within what scrolls.
            QWidget* within = form;
            // isAncestorOf is not true of the widget itself, so the scrolled content is held
            // against the window, and what lies inside it against the content.
            for (QScrollArea* scroll : form->findChildren<QScrollArea*>()) {
                if (scroll->widget() && scroll->widget()->isAncestorOf(control))
                    within = scroll->widget();
            }
            // Brings the control into the coordinates of what holds it. In a window 300 wide, a
            // control at 290 with a width of 20 would end at 309, past the last column 299, and
            // fail.
            const QRect inWindow(control->mapTo(within, QPoint(0, 0)), control->size());
            EXPECT_TRUE(within->rect().contains(inWindow)) << name << " reaches out of its window";
        }
    }
};

// Texts that read the same in every language: the program's name, the players' names, numbers
// and signs.
bool isNoWord(const QString& text)
{
    static const std::set<QString> noWords{u"Numbrio"_s, u"X"_s, u"-"_s, u"Copyright \u00a9 2026"_s, u"Ada"_s, u"Bo"_s};
    // The list is matched against the whole text, so "Ada" is excused but a sentence with her name
    // is not. A text such as "1:15" passes for having no letter from A to Z.
    return noWords.count(text) || !text.contains(QRegularExpression(u"[A-Za-z]"_s));
}

// Words that a language writes as English does.
const std::map<QString, std::set<QString>> sameAsEnglish{
    {u"de"_s, {u"Start"_s, u"OK"_s, u"Addition"_s, u"Division"_s, u"Version 3.0.0"_s}},
    {u"es"_s, {}},
    {u"fr"_s, {u"OK"_s, u"Addition"_s, u"Multiplication"_s, u"Division"_s, u"Version 3.0.0"_s}},
    {u"it"_s, {u"OK"_s}},
    {u"nl"_s, {u"Start"_s, u"OK"_s, u"Help"_s}},
    {u"pl"_s, {u"Start"_s, u"OK"_s}},
    {u"pt_BR"_s, {u"OK"_s}},
};

} // namespace

class EveryLanguage : public testing::TestWithParam<QString>
{
};

TEST_P(EveryLanguage, showsEveryWindowWholeAndLeavesNoTextInEnglish)
{
    // Must run before the Translation exists. The Walk is a temporary, so its windows are gone
    // before the second walk starts.
    const std::map<std::string, QString> english = Walk().texts;
    const Translation translation({GetParam()});
    ASSERT_EQ(translation.language(), GetParam());
    const std::map<std::string, QString> translated = Walk().texts;

    // Notices a window, control or message that one walk has and the other lacks. The loop would
    // not: an absent key reads there as an empty text, which differs from the English.
    ASSERT_EQ(translated.size(), english.size()) << "the same walk shows the same windows and messages";
    // at() throws for a language without an entry, so one with no shared words still needs an
    // empty set, as Spanish has.
    const std::set<QString>& same = sameAsEnglish.at(GetParam());
    for (const auto& [where, text] : english) {
        const QString shown = translated.count(where) ? translated.at(where) : QString();
        // A German "Start" is excused because the set for de holds it; the same word left in
        // Spanish would fail.
        if (!isNoWord(text) && !same.count(shown)) {
            EXPECT_NE(shown, text) << where << " is left in English";
        }
    }
}

// The language becomes part of the test's name, which may hold letters, digits and underscores:
// pt_BR fits.
INSTANTIATE_TEST_SUITE_P(Translations, EveryLanguage, testing::ValuesIn(Translation::available()),
                         [](const testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

TEST(PolishResults, countInThreeForms)
{
    const Translation polish({u"pl-PL"_s});
    ScreenRig rig;
    rig.clock.moment = Moment{} + 9h;
    rig.startDrill(u"optDivide"_s, u"OptYoung"_s);
    // A wrong answer, which makes the one extra try in the message.
    rig.type(FormNames::frmMain, u"0"_s);
    rig.press(FormNames::frmMain, Qt::Key_Return);
    // 125 seconds in all. One message then needs all three forms: few for 2 minuty, many for 5
    // sekund, one for 1 dodatkowa próba.
    rig.clock.moment += 2min + 5s;
    rig.click(FormNames::frmMain, u"btnExit"_s);
    EXPECT_EQ(rig.find<QLabel>(FormNames::frmTimeEnd, u"lblTimeMsg"_s)->text(),
              u"Twój czas: 2 minuty i 5 sekund.\nDo tego 1 dodatkowa próba.\nNumbrio ukończone!"_s);
}

TEST(GermanResults, listTheMissedFactsAndReadThemInGerman)
{
    const Translation german({u"de-DE"_s});
    ScreenRig rig;
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    // In order, the facts run from 2 X 1 to 2 X 5 and then from 3 X 1 to 3 X 5. None is 0, so each
    // turn misses one; seven are listed and 10 - 7 = 3 are counted.
    for (int missed = 0; missed < 10; ++missed) {
        rig.type(FormNames::frmMain, u"0"_s);
        rig.press(FormNames::frmMain, Qt::Key_Return);
        rig.answerRight(1);
    }
    rig.click(FormNames::frmMain, u"btnExit"_s);

    // The facts in the program's notation, the rest counted; read aloud with no comma before "und".
    const QLabel* list = rig.find<QLabel>(FormNames::frmTimeEnd, u"lblMissed"_s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(),
              u"2 X 1 = 2\n2 X 2 = 4\n2 X 3 = 6\n2 X 4 = 8\n2 X 5 = 10\n3 X 1 = 3\n3 X 2 = 6\nund noch 3"_s);
    // Built for the ear from the same facts: "X" is read as "mal", "=" as "ist", and line breaks
    // become commas.
    EXPECT_EQ(list->accessibleName(), u"2 mal 1 ist 2, 2 mal 2 ist 4, 2 mal 3 ist 6, 2 mal 4 ist 8, 2 mal 5 ist 10, "
                                      "3 mal 1 ist 3, 3 mal 2 ist 6 und noch 3"_s);
    EXPECT_EQ(rig.find<QPushButton>(FormNames::frmTimeEnd, u"btnPractise"_s)->text(), u"Diese üben"_s);
}

TEST(PolishGreeting, countsTodaysReviewInThreeForms)
{
    const Translation polish({u"pl-PL"_s});
    const TranslatedWording wording;
    const struct
    {
        long long count;
        const char* text;
    } cases[] = {
        {1, "Witaj z powrotem! Dzisiejsza powtórka: 1 działanie."},
        {3, "Witaj z powrotem! Dzisiejsza powtórka: 3 działania."},
        {5, "Witaj z powrotem! Dzisiejsza powtórka: 5 działań."},
        {10, "Witaj z powrotem! Dzisiejsza powtórka: 10 działań."},
    };
    // 1 takes the first form, 3 the second, 5 and 10 the third, in the noun after the number.
    for (const auto& c : cases)
        EXPECT_EQ(wording.counted(Words::TodaysReview, c.count), c.text);
}

TEST(TranslatedWording, writesTheDayAReviewComesBackInTheDesktopsLongDateFormat)
{
    // A default-built QLocale is the default of this moment, kept so that it can be put back.
    const QLocale before;
    const struct
    {
        QLocale locale;
        const char* day;
    } cases[] = {{QLocale(QLocale::German, QLocale::Germany), "Dienstag, 22. Dezember 2026"},
                 {QLocale(QLocale::English, QLocale::UnitedStates), "Tuesday, December 22, 2026"}};
    for (const auto& c : cases) {
        // The default locale holds for the whole process. No Translation is set, so the German day
        // comes from the locale alone.
        QLocale::setDefault(c.locale);
        EXPECT_EQ(TranslatedWording().dayText(daysFromCivil(2026, 12, 22)), c.day);
    }
    // Reached even when a day is wrong, since EXPECT does not leave the test; later tests then
    // find the locale they started with.
    QLocale::setDefault(before);
}
