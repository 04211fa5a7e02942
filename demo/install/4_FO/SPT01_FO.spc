Wierszy:   10
$(Przede)wszystkim* musisz się wyspać przed klasówką.* musisz się wyspać przed klasówką.*Przede wszystkim*
Kuba jeszcze *$(nie)umie* pływać.*nie umie*
To był naprawdę *$(nie)zwykły* dzień.*niezwykły*
Położyłem klucze *$(z)powrotem* do szuflady.*z powrotem*
Gdybym miał czas, *$poszedł(by)m* z tobą.*poszedłbym*
Przy szkole *$warto(by)* posadzić drzewa.*warto by*
Powiedz pani *$(do)widzenia*.*do widzenia*
Nowa koleżanka zapytała mnie o coś *$(po)francusku*.*po francusku*
Czekaliśmy *$(nie)cierpliwie* na wyniki konkursu.*niecierpliwie*
Musiałem napisać wypracowanie *$(na)nowo*.*na nowo*
