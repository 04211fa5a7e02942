Wierszy:   12
Odłóż książkę *$(z)powrotem* na półkę.*z powrotem*
Jutro *$(na)pewno* pójdziemy do kina.*na pewno*
Szkoła stoi *$(na)przeciwko* parku.*naprzeciwko*
Po meczu nie byłem *$(w)ogóle* zmęczony.*w ogóle*
Ola mówi *$(po)cichu*, żeby nie obudzić brata.*po cichu*
Czy to *$(na)prawdę* twój pies?*naprawdę*
Dzieci tańczyły *$(do)okoła* choinki.*dookoła*
Mój kuzyn świetnie mówi *$(po)angielsku*.*po angielsku*
Tata powiedział, że *$(na)razie* nie kupimy psa.*na razie*
Ten wiersz trzeba umieć *$(na)pamięć*.*na pamięć*
Idźcie *$(po)woli*, bo jest ślisko.*powoli*
Po długiej zimie *$(na)reszcie* przyszła wiosna.*nareszcie*
