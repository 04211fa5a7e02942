Nagl:1,Prawda
Nagl:1,Fałsz
Twierdzeń: 6
Szerok: 400
0*P*Ballady Mickiewicza należą do cyklu <Ballady i romanse>.
0*F*Akcja <Świtezianki> toczy się w zamku nad morzem.
0*F*W <Powrocie taty> zbójcy zabijają kupca.
1*P*W balladzie łączą się cechy trzech rodzajów literackich: epiki, liryki i dramatu.
0*F*W <Liliach> mąż żyje z żoną długo i szczęśliwie.
1*P*W <Pani Twardowskiej> diabeł ucieka, gdy słyszy, że ma przez rok mieszkać z żoną Twardowskiego.
