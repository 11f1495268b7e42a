/*
 * Answers price and currency questions by looking up the economy entry in the game settings on
 * each call, so no pointer is kept here.
 */
#include "foundation/PaidProductDescriptor.h"

#include "foundation/GameSettings.h"

const PaidProductEcomomyDescriptor* PaidProductDescriptor::GetPaidProductEcomomyDescriptor() const {
    return GameSettings::Instance().GetPaidProductEcomomyDescriptor(Id());
}

int PaidProductDescriptor::Price() const {
    const PaidProductEcomomyDescriptor* economy = GetPaidProductEcomomyDescriptor();
    return economy ? economy->Price() : 0;
}

::CurrencyType PaidProductDescriptor::CurrencyType(bool thirdHomeItemForAds) const {
    const PaidProductEcomomyDescriptor* economy = GetPaidProductEcomomyDescriptor();
    // The leading :: is needed, as plain CurrencyType names this method here.
    return economy ? economy->CurrencyType(thirdHomeItemForAds) : ::CurrencyType::None;
}
