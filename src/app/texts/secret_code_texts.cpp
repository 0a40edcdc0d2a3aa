// The texts of the code-breaking game and its how-to screen.
#include "app/texts/language.h"

namespace quarvel::language::secretCode {

// The strings fill `title`, `tries`, `colors`, `rightSpot`, `wrongSpot` and `notInCode` in that
// order. The 6 is typed into the second string of each language, not filled in at run time, so a
// different number of tries means editing all eleven rows. The last three explain the possible
// marks: with the code 1 2 3, the guess 1 3 9 has 1 in the correct spot, 3 in the wrong spot and 9
// not in the code.
constinit const Localized<Rules> howTo{
    .en = {"How to Play", "You have 6 tries to guess the secret code.",
           "The colors of the numbers will change to show if they are correct.", "Number in the correct spot",
           "Number in the wrong spot", "Number not in the code"},
    .es = {"Cómo jugar", "Tienes 6 intentos para adivinar el código secreto.",
           "Los números cambiarán de color para indicar si son correctos.", "Número en el lugar correcto",
           "Número en el lugar equivocado", "Número que no está en el código"},
    .fr = {"Comment jouer", "Vous avez 6 essais pour deviner le code secret.",
           "Les chiffres changent de couleur pour indiquer s'ils sont corrects.", "Chiffre bien placé",
           "Chiffre mal placé", "Chiffre absent du code"},
    .it = {"Come si gioca", "Hai 6 tentativi per indovinare il codice segreto.",
           "I numeri cambiano colore per indicare se sono corretti.", "Numero al posto giusto",
           "Numero al posto sbagliato", "Numero non presente nel codice"},
    .pt = {"Como jogar", "Você tem 6 tentativas para adivinhar o código secreto.",
           "Os números mudam de cor para mostrar se estão certos.", "Número no lugar certo",
           "Número no lugar errado", "Número que não está no código"},
    .zh = {"玩法说明", "你有6次机会猜出密码。", "数字的颜色会改变，提示你是否猜对。", "数字正确，位置也正确",
           "数字正确，但位置不对", "密码中没有这个数字"},
    .ja = {"遊び方", "6回以内に秘密のコードを当てよう。",
           "数字の色が変わって、合っているかどうかを教えてくれます。", "数字も位置も合っている",
           "数字は合っているが位置がちがう", "コードに含まれない数字"},
    .ko = {"게임 방법", "6번 안에 비밀 코드를 맞혀 보세요.", "숫자의 색이 바뀌면서 맞았는지 알려 줘요.",
           "자리까지 맞는 숫자", "자리가 틀린 숫자", "코드에 없는 숫자"},
    .de = {"So geht's", "Du hast 6 Versuche, um den Geheimcode zu erraten.",
           "Die Zahlen ändern ihre Farbe und zeigen so, ob sie stimmen.", "Zahl an der richtigen Stelle",
           "Zahl an der falschen Stelle", "Zahl kommt im Code nicht vor"},
    .ru = {"Как играть", "У вас 6 попыток, чтобы угадать секретный код.",
           "Цифры меняют цвет, показывая, угаданы ли они.", "Цифра на своём месте", "Цифра не на своём месте",
           "Такой цифры в коде нет"},
    .tr = {"Nasıl Oynanır", "Gizli şifreyi bulmak için 6 hakkın var.",
           "Sayıların rengi, doğru olup olmadıklarını göstermek için değişir.", "Sayı doğru yerde",
           "Sayı yanlış yerde", "Sayı şifrede yok"},
};

// Not to be confused with the `title` field of `Rules`: `title[lang]` is "Secret Code" in English,
// `howTo[lang].title` is "How to Play".
constinit const Localized<Phrase> title{
    .en = "Secret Code",
    .es = "Código secreto",
    .fr = "Code secret",
    .it = "Codice segreto",
    .pt = "Código secreto",
    .zh = "猜密码",
    .ja = "秘密のコード",
    .ko = "비밀 코드",
    .de = "Geheimcode",
    .ru = "Тайный код",
    .tr = "Gizli Şifre",
};

// A button's width must come from the drawn text, not from `size()`: "Prüfen" has six letters but
// seven bytes, and "Готово" has six letters in twelve bytes.
constinit const Localized<Phrase> submit{
    .en = "Submit",
    .es = "Probar",
    .fr = "Valider",
    .it = "Prova",
    .pt = "Testar",
    .zh = "提交",
    .ja = "決定",
    .ko = "확인",
    .de = "Prüfen",
    .ru = "Готово",
    .tr = "Dene",
};

// The wording fits a lost game only, although the name would also cover a won one. The code itself
// is announced separately, by `revealLabel` in `statsColumn`.
constinit const Localized<Phrase> gameOver{
    .en = "Out of tries!",
    .es = "¡Sin intentos!",
    .fr = "Plus d'essais\u00a0!",
    .it = "Tentativi finiti!",
    .pt = "Sem tentativas!",
    .zh = "机会用完了！",
    .ja = "ざんねん！",
    .ko = "기회를 다 썼어요!",
    .de = "Nicht geknackt!",
    .ru = "Попыток больше нет!",
    .tr = "Hakkın bitti!",
};

// `heading` is the fifth string, after the four row labels, and not the first as in `howTo`. The
// percent signs are plain text and the strings must not be used as `printf` formats: in "% de
// victorias" the "% d" would be taken for a number to print. The figures have no placeholder here,
// so they have to be drawn apart from the labels.
constinit const Localized<Statistics> statsColumn{
    .en = {"Games played", "Win %", "Current streak", "Best streak", "Statistics", "The code was"},
    .es = {"Partidas", "% de victorias", "Racha actual", "Mejor racha", "Estadísticas", "El código era"},
    .fr = {"Parties jouées", "% de victoires", "Série actuelle", "Meilleure série", "Statistiques",
           "Le code était"},
    .it = {"Partite giocate", "% di vittorie", "Serie attuale", "Serie migliore", "Statistiche",
           "Il codice era"},
    .pt = {"Partidas", "% de vitórias", "Série atual", "Melhor série", "Estatísticas", "O código era"},
    .zh = {"已玩局数", "胜率 %", "当前连胜", "最长连胜", "统计", "正确密码是"},
    .ja = {"プレイ数", "勝率 %", "連勝中", "最多連勝", "成績", "正解のコード"},
    .ko = {"게임 수", "승률 %", "현재 연승", "최다 연승", "통계", "정답 코드"},
    .de = {"Spiele", "Siege in %", "Aktuelle Serie", "Beste Serie", "Statistik", "Der Code war"},
    .ru = {"Сыграно", "% побед", "Текущая серия", "Лучшая серия", "Статистика", "Загаданный код"},
    .tr = {"Oyun sayısı", "Galibiyet %", "Güncel seri", "En iyi seri", "İstatistikler", "Doğru şifre"},
};

} // namespace quarvel::language::secretCode
