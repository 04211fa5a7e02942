Nagl10*To@jest@prawda
Nagl20*To@jest@fałsz
Ile zdan:  7
Szerok: 400
1*P*Wyraz <wóz> piszemy przez <ó>, bo <ó> wymienia się na <o> w wyrazie <wozy>.
0*F*Po spółgłoskach <p>, <t>, <k> piszemy zwykle <ż>.
0*P*W wyrazie <chleb> na końcu słyszymy głoskę [p], a piszemy literę <b>.
0*P*Zakończenie <-ówka> piszemy przez <ó>: <kreskówka>, <złotówka>.
0*F*Czasowniki zakończone na <-uje> piszemy przez <ó>.
0*P*Litera <ż> w wyrazie <może> wymienia się na <g> w wyrazie <mogę>.
0*F*W wyrazie <rzeka> piszemy <rz>, bo wymienia się na <r>.
