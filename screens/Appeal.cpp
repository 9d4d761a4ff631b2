#include "screens/Appeal.h"

using namespace Qt::Literals::StringLiterals;

namespace Appeal {

QString toParents()
{
    return u"Numbrio is free. If it helps your child, please support its makers with a voluntary "
           u"contribution."_s;
}

QString copyright()
{
    return u"Copyright \u00a9 2026"_s;
}

QString maker()
{
    return u"The Numbrio developers"_s;
}

} // namespace Appeal
