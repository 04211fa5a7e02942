Wierszy:   12
Mój dziadek ma *$(siedemdziesiąt)dwa* lata.*siedemdziesiąt dwa*
W naszej szkole uczy się *$(pięć)set* uczniów.*pięćset*
Pojechaliśmy na *$(dwu)dniową* wycieczkę w góry.*dwudniową*
Mieszkamy w *$(trzy)piętrowym* domu.*trzypiętrowym*
Na przystanku czekało *$(kilka)naście* osób.*kilkanaście*
Na podwórku bawił się *$(pięcio)letni* chłopiec.*pięcioletni*
Dziś jest *$(dwudziesty)pierwszy* marca – pierwszy dzień wiosny.*dwudziesty pierwszy*
Za książkę zapłaciłem *$(trzydzieści)pięć* złotych.*trzydzieści pięć*
Nasza drużyna wygrała ten turniej *$(dwu)krotnie*.*dwukrotnie*
Zamek w Malborku ma ponad *$(siedem)set* lat.*siedemset*
Ania przeczytała już *$(sto)dwadzieścia* stron.*sto dwadzieścia*
W kinie obejrzeliśmy *$(trzy)godzinny* film.*trzygodzinny*
