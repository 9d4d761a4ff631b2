// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Prompts.h"

#include "core/report/SafeFileName.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>

// Shows Qt's modal dialogs and turns a cancelled one into nullopt, so callers need not know how
// each dialog reports it. Here the ok flag decides, because an empty text can be a real answer;
// the file and folder prompts go by an empty path.
std::optional<QString> QtPrompts::askText(QWidget* parent, const QString& title, const QString& label,
                                          const QString& text)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
    if (!ok)
        return std::nullopt;
    return answer;
}

std::optional<QString> QtPrompts::askSaveFile(QWidget* parent, const QString& title, const QString& fileName,
                                              const QString& filter)
{
    // Cleaned before it is joined to the home folder, where a slash in the name would read as a
    // folder.
    const QString suggested = QString::fromStdString(safeFileName(fileName.toStdString()));
    const QString path = QFileDialog::getSaveFileName(parent, title, QDir::home().filePath(suggested), filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPrompts::askFolder(QWidget* parent, const QString& title, const QString& folder)
{
    const QString chosen =
        QFileDialog::getExistingDirectory(parent, title, folder.isEmpty() ? QDir::homePath() : folder);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}
