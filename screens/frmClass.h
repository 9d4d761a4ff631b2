// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Form.h"

#include "store/ClassShare.h"

#include <QString>

#include <string>

struct ScreenServices;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ShareRunner;

// "Class": the class this computer shares its record with through a folder, opened from
// Progress by an adult. It shows the folder, when this computer last shared and whether it could,
// and this computer's code; it joins a class or starts one, leaves it, lets the teacher's
// computer name another teacher's, and joins a child of this computer with the class child of
// the same name. Every call goes through the sharing's own thread: the window shows what that
// thread last told it, and never waits on the folder.
class frmClass final : public Form
{
    Q_OBJECT

public:
    frmClass(FormsRuntime& forms, ScreenServices& services);
    static FormDesign design();

    void Form_Load() override;
    void Form_Unload() override;

    // What a join came to, in plain words.
    static QString joinedText(JoinResult result);
    // "The class folder could not be reached…": said in this window and in Progress.
    static QString unreachableText();
    // When this computer last shared, or that it has not yet; empty when it is in no class.
    static QString lastSharedText(const Membership& membership);

private:
    QWidget* makeJoinBox();
    QWidget* makeMemberButtons();
    void connectHandlers();
    void refresh();
    void showClashes();
    void showSkipped();

    void btnChoose_Click();
    void btnJoin_Click();
    void btnLeave_Click();
    void btnAddTeacher_Click();
    void joinClash(const QString& name);
    void btnClose_Click();

    void joined(JoinResult result);
    void teacherAdded(bool added);
    void playerJoined(bool joined);
    void tell(const QString& text);

    ScreenServices& m_services;
    ShareRunner* m_runner;
    bool m_joining = false;
    QString m_joiningName; // the child whose join is under way

    QLabel* lblFolder = nullptr;
    QLabel* lblClassName = nullptr;
    QLabel* lblLastShared = nullptr;
    QLabel* lblUnreachable = nullptr;
    QLabel* lblCode = nullptr;
    QGroupBox* fraJoin = nullptr;
    QLineEdit* txtFolder = nullptr;
    QPushButton* btnChoose = nullptr;
    QCheckBox* chkStart = nullptr;
    QLabel* lblClassNameField = nullptr;
    QLineEdit* txtClassName = nullptr;
    QPushButton* btnJoin = nullptr;
    QWidget* fraMember = nullptr;
    QPushButton* btnLeave = nullptr;
    QPushButton* btnAddTeacher = nullptr;
    QLabel* lblResult = nullptr;
    QGroupBox* fraClashes = nullptr;
    QWidget* lstClashes = nullptr; // a row for each child, made afresh at each change
    QLabel* lblSkipped = nullptr;
    QPushButton* btnClose = nullptr;
};
