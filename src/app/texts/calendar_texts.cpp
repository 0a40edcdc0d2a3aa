// The texts of the daily challenge and its calendar.
#include "app/texts/language.h"

namespace quarvel::language {

// Holds display texts for the daily challenge and its calendar, each in eleven languages. Every
// object is constinit, so the compiler rejects one that would need code at startup, and other
// static initializers can read them in any order. The month and weekday lists pack their names
// into one Phrase, where a name's position carries its meaning.
constinit const Localized<Phrase> dailyChallenge{
    .en = "Daily Challenge",
    .es = "Reto diario",
    .fr = "Défi du jour",
    .it = "Sfida del giorno",
    .pt = "Desafio diário",
    .zh = "每日挑战",
    .ja = "デイリーチャレンジ",
    .ko = "일일 도전",
    .de = "Tagesrätsel",
    .ru = "Задание дня",
    .tr = "Günün Bulmacası",
};

// Twelve names from January on, split by single spaces, so no name may contain a space. March is
// the third word, index 2 from zero, in every language.
constinit const Localized<Phrase> months{
    .en = "January February March April May June July August September October November December",
    .es = "Enero Febrero Marzo Abril Mayo Junio Julio Agosto Septiembre Octubre Noviembre Diciembre",
    .fr = "Janvier Février Mars Avril Mai Juin Juillet Août Septembre Octobre Novembre Décembre",
    .it = "Gennaio Febbraio Marzo Aprile Maggio Giugno Luglio Agosto Settembre Ottobre Novembre Dicembre",
    .pt = "Janeiro Fevereiro Março Abril Maio Junho Julho Agosto Setembro Outubro Novembro Dezembro",
    .zh = "一月 二月 三月 四月 五月 六月 七月 八月 九月 十月 十一月 十二月",
    .ja = "1月 2月 3月 4月 5月 6月 7月 8月 9月 10月 11月 12月",
    .ko = "1월 2월 3월 4월 5월 6월 7월 8월 9월 10월 11월 12월",
    .de = "Januar Februar März April Mai Juni Juli August September Oktober November Dezember",
    .ru = "Январь Февраль Март Апрель Май Июнь Июль Август Сентябрь Октябрь Ноябрь Декабрь",
    .tr = "Ocak Şubat Mart Nisan Mayıs Haziran Temmuz Ağustos Eylül Ekim Kasım Aralık",
};

// Sunday comes first, and commas separate the labels, not spaces. Only the position identifies a
// day: Portuguese has S at indexes 1, 5 and 6, and Sa is Saturday in English but Tuesday in
// Turkish.
constinit const Localized<Phrase> weekDays{
    .en = "Su,Mo,Tu,We,Th,Fr,Sa",
    .es = "Do,Lu,Ma,Mi,Ju,Vi,Sá",
    .fr = "Di,Lu,Ma,Me,Je,Ve,Sa",
    .it = "Do,Lu,Ma,Me,Gi,Ve,Sa",
    .pt = "D,S,T,Q,Q,S,S",
    .zh = "日,一,二,三,四,五,六",
    .ja = "日,月,火,水,木,金,土",
    .ko = "일,월,화,수,목,금,토",
    .de = "So,Mo,Di,Mi,Do,Fr,Sa",
    .ru = "Вс,Пн,Вт,Ср,Чт,Пт,Сб",
    .tr = "Pz,Pt,Sa,Ça,Pe,Cu,Ct",
};

// Same Sunday-first order as weekDays, so one index fits both lists, but here spaces separate the
// names.
constinit const Localized<Phrase> wDay{
    .en = "Sunday Monday Tuesday Wednesday Thursday Friday Saturday",
    .es = "Domingo Lunes Martes Miércoles Jueves Viernes Sábado",
    .fr = "Dimanche Lundi Mardi Mercredi Jeudi Vendredi Samedi",
    .it = "Domenica Lunedì Martedì Mercoledì Giovedì Venerdì Sabato",
    .pt = "Domingo Segunda Terça Quarta Quinta Sexta Sábado",
    .zh = "星期日 星期一 星期二 星期三 星期四 星期五 星期六",
    .ja = "日曜日 月曜日 火曜日 水曜日 木曜日 金曜日 土曜日",
    .ko = "일요일 월요일 화요일 수요일 목요일 금요일 토요일",
    .de = "Sonntag Montag Dienstag Mittwoch Donnerstag Freitag Samstag",
    .ru = "Воскресенье Понедельник Вторник Среда Четверг Пятница Суббота",
    .tr = "Pazar Pazartesi Salı Çarşamba Perşembe Cuma Cumartesi",
};

// A caption only: it holds neither a number nor a placeholder for one.
constinit const Localized<Phrase> gemsWon{
    .en = "Gems won this month",
    .es = "Gemas ganadas este mes",
    .fr = "Gemmes gagnées ce mois-ci",
    .it = "Gemme vinte questo mese",
    .pt = "Joias ganhas neste mês",
    .zh = "本月获得的宝石",
    .ja = "この月に集めた宝石",
    .ko = "이달에 모은 보석",
    .de = "Edelsteine des Monats",
    .ru = "Самоцветы за месяц",
    .tr = "Bu ayın mücevherleri",
};

constinit const Localized<Phrase> todayPuzzle{
    .en = "Today's puzzle is solved!",
    .es = "¡Reto de hoy superado!",
    .fr = "Défi du jour réussi\u00a0!",
    .it = "Sfida di oggi superata!",
    .pt = "Desafio de hoje concluído!",
    .zh = "今日挑战已完成！",
    .ja = "今日のパズルはクリア！",
    .ko = "오늘의 퍼즐 완료!",
    .de = "Für heute gelöst!",
    .ru = "Задание дня выполнено!",
    .tr = "Bugünün bulmacası çözüldü!",
};

// Several languages leave the noun out and agree with dailyChallenge: masculine “otro” for Spanish
// “Reto”, feminine “prossima” for Italian “Sfida”.
constinit const Localized<Phrase> comeBackTomorrow{
    .en = "Come back tomorrow for a new one",
    .es = "Vuelve mañana a por otro",
    .fr = "Revenez demain pour le suivant",
    .it = "Torna domani per la prossima",
    .pt = "Volte amanhã para o próximo",
    .zh = "明天再来迎接新挑战吧",
    .ja = "また明日チャレンジしよう",
    .ko = "내일 새 퍼즐로 만나요",
    .de = "Morgen wartet ein neues Rätsel",
    .ru = "Завтра вас ждёт новое",
    .tr = "Yenisi için yarın yine gel",
};

} // namespace quarvel::language
