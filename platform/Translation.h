// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// Speaks the first of the user's languages that the program has: the program's texts from the
// translations built into it (":/i18n/numbrio_de.qm"...), and Qt's own texts, such as the
// standard buttons of a message box or a text box's context menu, from Qt's translations: the
// system's on Linux, built into the program on Windows. English,
// the program's own, needs no translation: in English the program is as it always was.
// Installed for as long as it lives.
class Translation
{
public:
    // `uiLanguages` the user's languages, the most wanted first: QLocale().uiLanguages().
    explicit Translation(const QStringList& uiLanguages);
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // "de", "pt_BR"; empty for English.
    QString language() const { return m_language; }

    // The language a Translation made from `uiLanguages` speaks: "de", "pt_BR"; empty for English.
    static QString chosen(const QStringList& uiLanguages);
    // The languages the program has, besides English.
    static QStringList available();

private:
    QString m_language;
    QTranslator m_program;
    QTranslator m_qt;
};
