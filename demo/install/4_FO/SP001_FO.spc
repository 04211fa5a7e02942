Wierszy:   12
$(Nie)wiem*, gdzie zostawiłem klucze.*, gdzie zostawiłem klucze.*Nie wiem*
Marek *$(nie)lubi* szpinaku ani brokułów.*nie lubi*
To był *$(nie)łatwy* sprawdzian z matematyki.*niełatwy*
Babcia mieszka *$(nie)daleko* naszej szkoły.*niedaleko*
Nasz kot *$(nie)nawidzi* kąpieli w wannie.*nienawidzi*
W bibliotece *$(nie)wolno* głośno rozmawiać.*nie wolno*
Tomek *$(nie)chętnie* sprząta swój pokój.*niechętnie*
Wczoraj Ola *$(nie)odrobiła* pracy domowej.*nie odrobiła*
Na szczęście to był *$(nie)groźny* upadek.*niegroźny*
Rodziców *$(nie)pokoi* hałas na ulicy.*niepokoi*
Jutro *$(nie)trzeba* iść do szkoły, bo jest święto.*nie trzeba*
Dziś *$(nie)pada*, więc pójdziemy na spacer.*nie pada*
