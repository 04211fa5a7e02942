/*
 * Maps a narrator comment's name to the Polish sentence the demo gives it. The names sit in one
 * fixed table of name and UTF-8 text pairs, grouped by speaker. NarratorText walks that table from
 * the top and returns the text of the first entry whose name matches once both sides have passed
 * through UpperAscii. The table holds string literals, so a returned pointer stays valid for the
 * whole run and must not be freed. Nothing is cached, sorted or indexed, so each call is one pass
 * over the table.
 */
#include "mkdemo/NarratorTexts.h"

#include "shell/TextServices.h"

namespace {

// What each narrator says. "_o" speaks to any pupil, "_c" to a boy, "_d" to a girl; the girl
// ("D") and the boy ("C") sound like classmates, Ravozore ("M") like a kind old teacher.
const NarratorLine Lines[] = {
    // The boy's praise.
    {"C_KC_o01", "Cześć! Super, że ćwiczymy razem."},
    {"C_KC_o02", "Brawo, świetnie ci poszło!"},
    {"C_KC_o03", "Ekstra! Tak trzymaj!"},
    {"C_KC_o04", "Ale numer, wszystko dobrze!"},
    {"C_KC_o05", "Super robota!"},
    {"C_KC_o06", "No, no! Jestem pod wrażeniem."},
    {"C_KC_o07", "Dobra robota!"},
    {"C_KC_o09", "Bez jednego błędu, rewelacja!"},
    {"C_KC_o10", "Czapki z głów!"},
    {"C_KC_o11", "Tak się to robi!"},
    {"C_KC_c01", "Stary, jesteś mistrzem!"},
    {"C_KC_c02", "Zrobiłeś to bezbłędnie!"},
    {"C_KC_c03", "Ale jesteś dobry!"},
    {"C_KC_c04", "Świetnie sobie poradziłeś!"},
    {"C_KC_c05", "Jesteś naprawdę zdolny!"},
    {"C_KC_c06", "Widzę, że się przyłożyłeś!"},
    {"C_KC_c07", "Brawo, kolego!"},
    {"C_KC_d01", "Ale jesteś dobra!"},
    {"C_KC_d02", "Świetnie sobie poradziłaś!"},
    {"C_KC_d03", "Zrobiłaś to bezbłędnie!"},
    {"C_KC_d04", "Jesteś naprawdę zdolna!"},
    {"C_KC_d05", "Widzę, że się przyłożyłaś!"},
    {"C_KC_d06", "Cześć! Fajnie, że jesteś."},
    // The boy on the way.
    {"C_N_o01", "Jesteś w pierwszej piątce najlepszych!"},
    {"C_PF_C01", "Hej, nie zaznaczaj wszystkiego naraz!"},
    {"C_WC_o02", "Spróbuj jeszcze raz, na pewno ci się uda."},
    {"C_WC_o03", "Nie poddawaj się, jeszcze jedna próba!"},
    {"C_kt_o01", "Została ostatnia szansa, skup się!"},
    {"C_kt_o02", "Uff, udało się w ostatniej chwili!"},
    // The girl's praise.
    {"D_KC_o01", "Cześć! Miło cię widzieć."},
    {"D_KC_o02", "Brawo, wszystko się zgadza!"},
    {"D_KC_o03", "Pięknie ci poszło!"},
    {"D_KC_o04", "Wspaniale, tak trzymaj!"},
    {"D_KC_o05", "Świetna robota!"},
    {"D_KC_o06", "Bardzo dobrze!"},
    {"D_KC_o07", "Hura, bez żadnego błędu!"},
    {"D_KC_o08", "Ojej, jak ładnie!"},
    {"D_KC_o09", "Tak trzymaj, idzie ci znakomicie!"},
    {"D_KC_c01", "Jesteś bardzo zdolny!"},
    {"D_KC_c02", "Zrobiłeś to pięknie!"},
    {"D_KC_c03", "Ale się postarałeś!"},
    {"D_KC_c04", "Jestem z ciebie dumna, kolego!"},
    {"D_KC_c05", "Wszystko zrobiłeś dobrze!"},
    {"D_KC_c06", "Widać, że dużo wiesz!"},
    {"D_KC_c07", "Świetnie się spisałeś!"},
    {"D_KC_c08", "Jesteś naprawdę dobry z polskiego!"},
    {"D_KC_c09", "Gratuluję ci, dałeś radę!"},
    {"D_KC_c10", "Ale z ciebie mądrala!"},
    {"D_KC_c11", "Nauczyłeś się bardzo dużo!"},
    {"D_KC_d01", "Zrobiłaś to pięknie!"},
    {"D_KC_d02", "Ale się postarałaś!"},
    {"D_KC_d04", "Wszystko zrobiłaś dobrze!"},
    {"D_KC_d05", "Świetnie się spisałaś!"},
    {"D_KC_d06", "Jesteś naprawdę dobra z polskiego!"},
    {"D_KC_d07", "Gratuluję ci, dałaś radę!"},
    // The girl on the way.
    {"D_N_o01", "Jesteś w pierwszej piątce najlepszych!"},
    {"D_T_o01", "Pomyśl jeszcze chwilę, dasz radę."},
    {"D_T_o02", "Nic się nie stało, próbuj dalej."},
    {"D_T_o03", "Przeczytaj jeszcze raz uważnie."},
    // Ravozore's praise.
    {"M_KC_o01", "Witaj, mój drogi uczniu!"},
    {"M_KC_o02", "Znakomicie, tak właśnie trzeba."},
    {"M_KC_o03", "Mądrość rośnie w tobie z każdym ćwiczeniem."},
    {"M_KC_o04", "Pięknie, polszczyzna to twoja przyjaciółka."},
    {"M_KC_o06", "Doskonale, jestem zadowolony."},
    {"M_KC_o07", "Bardzo dobrze, idź tak dalej."},
    {"M_KC_o09", "Wyśmienicie!"},
    {"M_KC_o10", "Brawo, nawet czarodziej by się nie powstydził."},
    {"M_KC_o11", "Cudownie, wszystko się zgadza."},
    {"M_KC_o12", "Takiej pracy nie powstydziłby się mistrz."},
    {"M_KC_o13", "Gwiazdka z nieba dla ciebie!"},
    {"M_KC_o14", "Tak, tak, właśnie tak!"},
    {"M_KC_c01", "Jesteś pilnym uczniem, chłopcze."},
    {"M_KC_c02", "Widzę, że dużo się nauczyłeś."},
    {"M_KC_c06", "Będzie z ciebie wielki mędrzec, chłopcze."},
    {"M_KC_c07", "Spisałeś się na medal!"},
    {"M_KC_d01", "Jesteś pilną uczennicą, moja droga."},
    {"M_KC_d02", "Widzę, że dużo się nauczyłaś."},
    {"M_KC_d06", "Będzie z ciebie wielka mędrczyni."},
    {"M_KC_d07", "Spisałaś się na medal!"},
    {"M_WC_c01", "Dobrze, chłopcze, bardzo dobrze."},
    // Ravozore on the way.
    {"M_KC_o05", "Jesteś w pierwszej piątce najlepszych!"},
    {"M_KC_C03", "Wspaniale, ukończyłeś cały dział!"},
    {"M_KC_D03", "Wspaniale, ukończyłaś cały dział!"},
    {"M_KC_C04", "Brawo, przeszedłeś wszystko!"},
    {"M_KC_D04", "Brawo, przeszłaś wszystko!"},
    {"M_KC_C05", "Gratuluję! Zostałeś mistrzem słowa."},
    {"M_KC_D05", "Gratuluję! Zostałaś mistrzynią słowa."},
    {"M_T_o01", "Zastanów się spokojnie, masz jeszcze czas."},
    {"M_t_o02", "Ostatnia próba. Pomyśl dobrze."},
    {"M_WC_o01", "Długo już ćwiczysz, może chwilę odpocząć?"},
    {"M_WC_C02", "Odpocznij chwilę, chłopcze."},
    {"M_WC_D01", "Odpocznij chwilę, moja droga."},
    // Ravozore while an essay is read.
    {"M_W_O01", "Czytaj uważnie i zobacz, jak zbudowane jest to wypracowanie."},
    {"M_W_C01", "Przeczytaj uważnie, a potem spróbuj sam napisać własne wypracowanie."},
    {"M_W_D01", "Przeczytaj uważnie, a potem spróbuj sama napisać własne wypracowanie."},
    {"M_ZW_C01", "Wszystko zaznaczone? Nie tędy droga."},
};

} // namespace

// A name that differs from a table entry only in letter case still finds it: "m_kc_o01" and
// "M_KC_O01" both reach the entry "M_KC_o01". Because case is folded away, entries such as
// "M_T_o01" and "M_t_o02" are told apart only by their numbers. A new entry whose name folds to
// the same form as an earlier one would never be returned, since the search stops at the first
// hit.
const char* NarratorText(const std::string& comment) {
    // The search is linear in table order. UpperAscii runs on both the stored name and the
    // argument at every step, so the argument is folded once per entry, not once per call. With
    // the 96 entries above, a name that is absent is compared 96 times before the search gives up.
    for (const NarratorLine& line : Lines)
        if (UpperAscii(line.comment) == UpperAscii(comment))
            return line.text;
    // Reached only when no entry matched. The null tells the caller the demo has no sentence for
    // this comment, so the caller must check for it before using the result as a C string.
    return nullptr;
}
