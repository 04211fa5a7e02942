/*
 * Lists every kind's registration in one constant array and finds a registration by kind number.
 * The array follows the order in which the screens are made, not the kind numbers, so
 * RegistrationOf searches it instead of indexing it. Each entry points to a registration defined
 * in that kind's folder.
 */
#include "KindRegistry.h"

#include "exercises/cofanie/CofanieRegistration.h"
#include "exercises/dragdrop/DragDropRegistration.h"
#include "exercises/listy/ListyRegistration.h"
#include "exercises/przecinki/PrzecinkiRegistration.h"
#include "exercises/przenoszenie/PrzenoszenieRegistration.h"
#include "exercises/przypadki/PrzypadkiRegistration.h"
#include "exercises/spacje/SpacjeRegistration.h"
#include "exercises/truefalse/TrueFalseRegistration.h"
#include "exercises/ustawianie/UstawianieRegistration.h"
#include "exercises/wpisywanie/WpisywanieRegistration.h"
#include "exercises/wpisywaniecb/WpisywanieCBRegistration.h"
#include "exercises/wpisywanieedit/WpisywanieEditRegistration.h"
#include "exercises/wpisywaniewyr/WpisywanieWyrRegistration.h"
#include "exercises/wpisywaniewyr2/WpisywanieWyr2Registration.h"
#include "exercises/wybor/WyborRegistration.h"
#include "exercises/wybor2/Wybor2Registration.h"
#include "exercises/zazbloki/ZazBlokiRegistration.h"
#include "exercises/zazlit/ZazLitRegistration.h"
#include "exercises/zaznaczanie/ZaznaczanieRegistration.h"

#include <algorithm>

namespace {

// A new kind adds its registration here, and nothing outside its folder besides.
constexpr const KindRegistration* Registrations[] = {
    &SpacjeRegistration,        &ZazBlokiRegistration,       &ZazLitRegistration,
    &PrzecinkiRegistration,     &ZaznaczanieRegistration,    &WpisywanieWyr2Registration,
    &WpisywanieWyrRegistration, &WpisywanieEditRegistration, &WpisywanieRegistration,
    &TrueFalseRegistration,     &CofanieRegistration,        &DragDropRegistration,
    &PrzenoszenieRegistration,  &UstawianieRegistration,     &WyborRegistration,
    &Wybor2Registration,        &ListyRegistration,          &PrzypadkiRegistration,
    &WpisywanieCBRegistration,
};

} // namespace

std::span<const KindRegistration* const> RegisteredKinds() {
    // The span views the static array itself, so it stays valid for the whole program and nothing
    // is copied.
    return Registrations;
}

const KindRegistration* RegistrationOf(int kindNumber) {
    // ranges::find projects each pointer through the member pointer and compares KindNumber, and
    // the first match wins. A number with no entry, such as 0 or 20, gives null, where
    // KindByNumber would throw.
    const auto found = std::ranges::find(Registrations, kindNumber, &KindRegistration::KindNumber);
    return found == std::ranges::end(Registrations) ? nullptr : *found;
}
