// The Pellin2: nine numbered keys in rows of three.

#include "device/models/models.h"
#include "device/models/rp2354_family.h"

namespace {

KeyLayout pellin2KeyLayout(const QString &)
{
    return KeyLayoutParts::singleTab(KeyLayoutParts::numberedRows({3, 6, 9}, Rp2354KeyParts::numberKey, false, false));
}

}  // namespace

ModelDescription pellin2Description()
{
    return rp2354Description(QStringLiteral("zorv-pellin2"), pellin2KeyLayout);
}
