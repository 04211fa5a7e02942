Nagl:1,Prawda
Nagl:1,Fałsz
Twierdzeń: 6
Szerok: 400
0*P*Ignacy Krasicki żył w XVIII wieku.
0*F*Bohaterami bajek Krasickiego są wyłącznie ludzie.
1*F*W bajce <Ptaszki w klatce> płacze młody czyżyk, bo tęskni za wolnością.
0*P*Morał to krótkie pouczenie zawarte w bajce.
0*P*Bajki Krasickiego są napisane wierszem.
1*F*W bajce <Przyjaciele> przyjaciele ratują zajączka przed psami.
