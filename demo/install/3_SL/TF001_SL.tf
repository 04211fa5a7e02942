Nagl10*Prawda
Nagl20*Fałsz
Ile zdan:  6
Szerok: 410
0*P*Wyraz <domek> jest zdrobnieniem wyrazu <dom>.
0*F*W wyrazie <piekarz> formantem jest cząstka <piek->.
0*P*Wyraz <nauczycielka> pochodzi od wyrazu <nauczyciel>.
1*F*Wyraz podstawowy to wyraz, który powstał od innego wyrazu, na przykład <kotek> od <kot>.
0*P*Wyraz <zegarmistrz> jest wyrazem złożonym.
0*F*W wyrazie <stolik> formantem jest cząstka <sto->.
