// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translation.h"

#include "core/words/LanguageChoice.h"
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// Matches the user's languages against the .qm files in the resource folder, then loads and
// installs the program's translator and Qt's for the language chosen. An empty choice installs
// neither and leaves the source texts.
const QString translations = u":/i18n"_s;

std::vector<std::string> standardStrings(const QStringList& list)
{
    std::vector<std::string> strings;
    for (const QString& text : list)
        strings.push_back(text.toStdString());
    return strings;
}

} // namespace

Translation::Translation(const QStringList& uiLanguages)
    : m_language(chosen(uiLanguages))
{
    if (m_language.isEmpty())
        return;
    // Installed before Qt's, because the translator installed last is searched first.
    if (m_program.load(u"numbrio_"_s + m_language, translations))
        QCoreApplication::installTranslator(&m_program);
    // A system may lack Qt's translations; the program's own then name the standard buttons of
    // its message boxes.
    if (m_qt.load(u"qtbase_"_s + m_language, qtTranslationsFolder()))
        QCoreApplication::installTranslator(&m_qt);
}

Translation::~Translation()
{
    // Removing a translator that was never installed does nothing, so English and failed loads
    // need no check.
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
}

QString Translation::chosen(const QStringList& uiLanguages)
{
    return QString::fromStdString(chooseLanguage(standardStrings(uiLanguages), standardStrings(available())));
}

QStringList Translation::available()
{
    QStringList languages;
    // The pattern leaves at least 11 characters, so cutting 8 in front and 3 behind stays in
    // range.
    for (const QString& file : QDir(translations).entryList({u"numbrio_*.qm"_s}, QDir::Files, QDir::Name))
        languages.append(file.sliced(8).chopped(3)); // "numbrio_pt_BR.qm" -> "pt_BR"
    return languages;
}
