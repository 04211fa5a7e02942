Wierszy:   12
Chętnie *$zjadł(by)m* teraz lody.*zjadłbym*
Gdzie *$poszli(by)ście* na wycieczkę?*poszlibyście*
Tu *$można(by)* postawić nowy plac zabaw.*można by*
Ania przyszłaby, *$gdy(by)* miała czas.*gdyby*
Wreszcie *$trzeba(by)* posprzątać w garażu.*trzeba by*
Mama prosi, *$że(by)ś* wrócił przed zmrokiem.*żebyś*
Wyglądał, *$jak(by)* się czegoś przestraszył.*jakby*
Czy *$pomógł(by)ś* mi nieść zakupy?*pomógłbyś*
Na twoim miejscu *$ja(by)m* odpoczął.*ja bym*
Dzieci *$chętnie(by)* pojechały nad morze.*chętnie by*
Ten most *$zbudowano(by)* szybciej, gdyby nie deszcz.*zbudowano by*
Ćwiczę codziennie, *$a(by)* wygrać zawody.*aby*
