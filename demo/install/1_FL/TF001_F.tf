Nagl10*Prawda
Nagl20*Fałsz
Ile zdan:  8
Szerok: 410
0*P*Wyraz <biegać> jest czasownikiem.
0*F*Wyraz <szybki> jest przysłówkiem.
0*P*Rzeczownik odmienia się przez przypadki i liczby.
1*F*Przymiotnik odpowiada na pytania <kto?> i <co?>, tak samo jak rzeczownik.
0*P*W zdaniu <Idę do szkoły.> wyraz <szkoły> stoi w dopełniaczu.
0*F*Celownik odpowiada na pytania <kogo?> i <czego?>.
0*P*Wyraz <pięć> jest liczebnikiem.
1*F*Przyimek, na przykład <na> albo <pod>, odmienia się przez przypadki tak jak rzeczownik.
