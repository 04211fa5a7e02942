Wierszy:   12
Stłuczone lustro podobno przynosi *$(nie)szczęście*.*nieszczęście*
W pokoju Adama panował straszny *$(nie)porządek*.*nieporządek*
Na półce leżała *$(nie)przeczytana* gazeta.*nieprzeczytana*
Ania wybiegła z klasy, *$(nie)czekając* na dzwonek.*nie czekając*
To *$(nie)ja* zjadłem ostatnie ciastko!*nie ja*
Kupiłam *$(nie)trzy*, tylko cztery bułki.*nie trzy*
Przedział dla *$(nie)palących* był pełny.*niepalących*
To *$(nie)prawda*, że koty zawsze spadają na cztery łapy.*nieprawda*
Stałem na rozdrożu, *$(nie)wiedząc*, w którą stronę iść.*nie wiedząc*
To *$(nie)mój* plecak, tylko Kuby.*nie mój*
Tata nie znosi *$(nie)punktualności*.*niepunktualności*
Na stole stała *$(nie)umyta* szklanka.*nieumyta*
