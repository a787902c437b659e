/*
 * Reads weapon states and balances from the player and carries out purchases, where payment and
 * ownership change under one `SaveTogether` guard.
 */
#include "target_practice/shop/practice_profile.h"

#include "data/profile/player.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"

namespace PracticeProfile {

using kestrix::data::CurrencyType;

kestrix::data::WeaponState State(int weaponId) {
    return Player::instance().weapons(weaponId);
}

int Balance(CurrencyType currency) {
    const Player& player = Player::instance();
    switch (currency) {
        case kestrix::data::Coin: return player.coins();
        case kestrix::data::Dollar: return player.dollars();
        case kestrix::data::Diamond: return player.diamonds();
        case kestrix::data::RewardAdView: return player.rewardAdViews();
        default: return 0;
    }
}

bool Buy(int weaponId, CurrencyType currency, int price) {
    Player& player = Player::instance();
    const int balance = Balance(currency);
    // A balance equal to the price is enough.
    if (currency == kestrix::data::RewardAdView || balance < price) return false;

    // Must live until the return, so that it spans both the payment and `SetWeaponOwn`.
    const Player::SaveTogether together(player);
    switch (currency) {
        // Coins take the change, the others the new total: at balance 500 and price 120, -120
        // against 380.
        case kestrix::data::Coin: player.SetCoins(-price, "Buy weapon cost gold"); break;
        case kestrix::data::Dollar: player.SetDollars(balance - price); break;
        case kestrix::data::Diamond: player.SetDiamonds(balance - price); break;
        default: return false;
    }
    player.SetWeaponOwn(weaponId);
    return true;
}

}  // namespace PracticeProfile
