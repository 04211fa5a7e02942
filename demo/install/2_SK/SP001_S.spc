Wierszy:   12
Umyj ręce, *$(za)nim* usiądziesz do stołu.*zanim*
Pies pobiegł *$(za)nim* aż pod samą szkołę.*za nim*
Poszliśmy na spacer, *$(mimo)że* padał deszcz.*mimo że*
Wygraliśmy mecz *$(po)mimo* kontuzji bramkarza.*pomimo*
Zostałem w domu, *$(dla)tego* że byłem chory.*dlatego*
Kupiłem prezent *$(dla)tego* chłopca z trzeciej klasy.*dla tego*
Chętnie pomogę, *$(zwłaszcza)że* mam wolne popołudnie.*zwłaszcza że*
No *$chodź(że)* już, bo się spóźnimy!*chodźże*
Ola świetnie rysuje, a *$(przy)tym* pięknie śpiewa.*przy tym*
Jest zimno, a *$(poza)tym* pada śnieg.*poza tym*
Kasia lubi matematykę, *$(na)tomiast* Tomek woli historię.*natomiast*
Przyjdę jutro, *$(chyba)że* zachoruję.*chyba że*
