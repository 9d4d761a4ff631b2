// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TranslatedWording.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <algorithm>
#include <climits>

std::string TranslatedWording::text(Words words) const
{
    const WordsSource& source = sourceOf(words);
    return QCoreApplication::translate(source.context, source.text, source.comment).toStdString();
}

std::string TranslatedWording::counted(Words words, long long count) const
{
    const WordsSource& source = sourceOf(words);
    const int n = static_cast<int>(std::clamp<long long>(count, INT_MIN, INT_MAX));
    const QString translated = QCoreApplication::translate(source.context, source.text, source.comment, n);
    // Without a translation Qt gives back the source text with the count written in; the
    // English singular and plural are the core's.
    QString untranslated = QString::fromUtf8(source.text);
    untranslated.replace(QStringLiteral("%n"), QString::number(n));
    return translated == untranslated ? englishWording().counted(words, count) : translated.toStdString();
}

std::string TranslatedWording::dayText(std::int64_t day) const
{
    return QLocale().toString(QDate(1970, 1, 1).addDays(day), QLocale::LongFormat).toStdString();
}
