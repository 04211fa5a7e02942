Wierszy:   12
Na maszcie powiewała *$(biało)czerwona* flaga.*biało-czerwona*
Kasia ma nową *$(ciemno)niebieską* kurtkę.*ciemnoniebieską*
Całe *$(przed)południe* spędziłem w bibliotece.*przedpołudnie*
Wrócę do domu *$(przed)południem*.*przed południem*
Kupiłem w księgarni słownik *$(polsko)angielski*.*polsko-angielski*
Babcia lubi oglądać stare *$(czarno)białe* filmy.*czarno-białe*
Sąsiedzi mają *$(zielono)okiego* kota.*zielonookiego*
Mój brat chce zostać *$(języko)znawcą*.*językoznawcą*
Wiatr wiał z kierunku *$(północno)zachodniego*.*północno-zachodniego*
Mama zrobiła kurczaka w sosie *$(słodko)kwaśnym*.*słodko-kwaśnym*
Nad rzeką zobaczyliśmy piękny *$(wodo)spad*.*wodospad*
Mama powiedziała nam *$(dobra)noc* i zgasiła światło.*dobranoc*
