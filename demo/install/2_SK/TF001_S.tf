Nagl10*Zdanie@prawdziwe
Nagl20*Zdanie@fałszywe
Ile zdan:  7
Szerok: 380
0*P*Orzeczenie mówi, co robi podmiot albo co się z nim dzieje.
0*F*W zdaniu <Mały kot pije mleko.> podmiotem jest wyraz <mleko>.
1*P*Przydawka określa rzeczownik, na przykład wyraz <zielony> w wyrażeniu <zielony las>.
0*F*Zdanie pojedyncze ma zawsze dwa orzeczenia.
1*P*W zdaniu <Wczoraj padał deszcz.> wyraz <wczoraj> jest okolicznikiem czasu.
0*F*Dopełnienie odpowiada na pytania <jaki?>, <który?>, <czyj?>.
0*P*Zdanie <Grzmi.> nie ma podmiotu.
