// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/frmReview.h"

#include "screens/FormNames.h"
#include "screens/ScreenServices.h"

#include "core/Module1.h"
#include "core/Review.h"
#include "core/Wording.h"
#include "platform/FormsRuntime.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

FormDesign frmReview::design()
{
    // clang-format off
    return {u"frmReview"_s, u"Numbrio"_s, 5400, 2535, Border::FixedDialog, /*controlBox*/ false, /*inTaskBar*/ true,
        {
            // kind               name              caption             container  left   top  width height  font  bold   align
            {ControlKind::Label,  u"lblWelcome"_s,  {},                 {},         240,  240, 4920, 1200,  14,   false, Align::Center},
            {ControlKind::Button, u"btnReview"_s,   tr("&Review Them"), {},         360, 1680, 2220,  615,  12,   true},
            {ControlKind::Button, u"btnNotNow"_s,   tr("&Not Now"),     {},        2820, 1680, 2220,  615,  12,   true},
        },
        {u"btnReview"_s, u"btnNotNow"_s},
        /*defaultButton*/ u"btnReview"_s, /*cancelButton*/ u"btnNotNow"_s};
    // clang-format on
}

frmReview::frmReview(FormsRuntime& forms, ScreenServices& services)
    : Form(forms, design())
    , m_services(services)
    , lblWelcome(control<QLabel>(u"lblWelcome"_s))
    , btnReview(control<QPushButton>(u"btnReview"_s))
    , btnNotNow(control<QPushButton>(u"btnNotNow"_s))
{
    onClick(btnReview, &frmReview::btnReview_Click);
    onClick(btnNotNow, &frmReview::btnNotNow_Click);
}

void frmReview::Form_Load()
{
    centre();
    const auto due = static_cast<long long>(dueCount(m_services.state.ReviewsToday));
    lblWelcome->setText(QString::fromStdString(m_services.wording.counted(Words::FactsWaiting, due)));
    btnReview->setFocus();
}

void frmReview::btnReview_Click()
{
    const ReviewRound round = reviewRound(m_services.state.ReviewsToday, m_services.random);
    if (round.facts.empty()) { // shown only with facts due; should nothing be, the child chooses a table
        btnNotNow_Click();
        return;
    }
    beginReview(m_services.state, round, m_services.clock.now());
    forms().show(FormNames::frmMain);
    forms().unload(this);
}

void frmReview::btnNotNow_Click()
{
    forms().show(FormNames::frmChoose);
    forms().unload(this);
}
