/*
 * Builds the table of help questions and answers in eleven languages. Each topic is a pair of
 * constants, a one-phrase question and an answer split into paragraphs, and the unnamed namespace
 * keeps them private to this translation unit. Answers differ in paragraph count and therefore in
 * type, so entry() turns each pair into the common type Entry, and entries collects the results in
 * a fixed order. All of it is computed at compile time, so no startup order has to be kept. The
 * answers state game rules and numbers as plain prose, which nothing here ties to the rules
 * themselves.
 */
#include "app/texts/help_scene_module.h"

namespace quarvel::helpSceneModule {

namespace {

// The paragraph count is part of the type and is shared by all eleven languages, so a translation
// can't have one paragraph more than the others: an extra string fails to compile. One string too
// few does compile, and the last element is then value-initialized instead of holding text. The
// usual way to get there is a lost comma, because neighboring literals join: in an Answer<3>, two
// paragraphs without the comma between them become one, and the third slot stays without text.
template <std::size_t paragraphs>
using Answer = Localized<std::array<Phrase, paragraphs>>;

// Brings answers of different lengths to one type, which is what lets them share an array. The
// count is never written at the call: Answer is an alias, so the compiler sees through it and
// deduces paragraphs from the array type, for example 2 for fruitAnswer and 5 for pairsAnswer.
// Pass namespace-scope constants rather than temporaries, since both parameters are references and
// anything in the Entry that merely refers to the answer's arrays needs them to live as long as it
// does.
template <std::size_t paragraphs>
constexpr Entry entry(const Localized<Phrase>& question, const Answer<paragraphs>& answer) {
    // The answer can't be handed over whole, because its type still carries the paragraph count,
    // so it is passed on language by language. This list goes by position, not by name, and must
    // keep the order used by the designated initializers: en, es, fr, it, pt, zh, ja, ko, de, ru,
    // tr. The eleven members have the same type, so swapping answer.es and answer.fr would still
    // compile and show Spanish readers the French answer. A new language has to be added here as
    // well as in the texts.
    return {question,
            {answer.en, answer.es, answer.fr, answer.it, answer.pt, answer.zh, answer.ja, answer.ko,
             answer.de, answer.ru, answer.tr}};
}

constexpr Localized<Phrase> fruitQuestion{
    .en = "I collected all the fruits. Why hasn't the level ended?",
    .es = "Ya recogí todas las frutas. ¿Por qué no termina el nivel?",
    .fr = "J'ai cueilli tous les fruits. Pourquoi le niveau continue-t-il\u00a0?",
    .it = "Ho raccolto tutta la frutta. Perché il livello non finisce?",
    .pt = "Colhi todas as frutas. Por que o nível não terminou?",
    .zh = "水果都收集完了，为什么还没过关？",
    .ja = "フルーツを全部集めたのに、クリアにならないのはなぜ？",
    .ko = "과일을 모두 모았는데 왜 레벨이 끝나지 않나요?",
    .de = "Ich habe alle Früchte gesammelt. Warum ist das Level nicht zu Ende?",
    .ru = "Все фрукты собраны. Почему уровень не закончился?",
    .tr = "Bütün meyveleri topladım. Seviye neden bitmedi?",
};

// Two paragraphs: what ends a Dynamic level, then how to pick fruits and why to do so first. The
// win needs both the fruits and the numbers gone, which is the opposite of the gem rule in
// specialTilesAnswer, where the last gem wins with numbers still on the board. Long paragraphs are
// split into neighboring literals that the compiler joins without adding anything, so languages
// with spaces need the blank at the end of a piece: “have also ” plus “crossed out”. Chinese and
// Japanese pieces can break inside a word and need none.
constexpr Answer<2> fruitAnswer{
    .en = {"Fruits mean that you are playing Dynamic mode. There, a level ends only when you have also "
           "crossed out every number on the board.",
           "You pick a fruit by matching two numbers that have it between them. So go for the fruits first: "
           "if the numbers run out while a fruit is left, the level is lost."},
    .es = {"Si hay frutas, estás en el modo Dinámico. En él, el nivel solo termina cuando también has "
           "tachado todos los números del tablero.",
           "Recoges una fruta al emparejar dos números que la tengan en medio. Ve primero a por ellas: si se "
           "acaban los números y queda alguna fruta, pierdes el nivel."},
    .fr = {"S'il y a des fruits, vous jouez en mode Dynamique. Le niveau ne s'y termine que lorsque tous les "
           "chiffres de la grille sont eux aussi éliminés.",
           "Pour cueillir un fruit, associez deux chiffres qui l'encadrent. Commencez donc par les "
           "fruits\u00a0: s'il en reste un quand il n'y a plus de chiffres, le niveau est perdu."},
    .it = {"Se c'è la frutta, stai giocando in modalità Dinamico. Qui il livello finisce solo quando hai "
           "eliminato anche tutti i numeri della griglia.",
           "Raccogli un frutto abbinando i due numeri ai suoi lati. Pensa prima alla frutta: se i numeri "
           "finiscono e resta un frutto, il livello è perso."},
    .pt = {"Se há frutas, você está no modo Dinâmico. Nele, o nível só termina quando você elimina também "
           "todos os números do tabuleiro.",
           "Você colhe uma fruta ao combinar dois números com ela no meio. Comece pelas frutas: se os "
           "números acabarem e sobrar alguma, você perde o nível."},
    .zh = {"有水果说明你在玩动态模式。在这个模式中，还要消除棋盘上的所有数字才能过关。",
           "配对两个数字时，夹在中间的水果就会被收集。记得先收水果：如果数字用完了还有水果剩下，这一关就失败"
           "了。"},
    .ja = {"フルーツが出てくるのはダイナミックモードです。このモードでは、盤面の数字もすべて消すとクリアにな"
           "ります。",
           "フルーツは、それをはさむ2つの数字をペアにすると集められます。フルーツを残したまま数字がなくなると"
           "失敗なので、先に集めましょう。"},
    .ko = {"과일이 있다면 다이나믹 모드예요. 이 모드에서는 보드의 숫자까지 모두 지워야 레벨이 끝나요.",
           "과일을 사이에 둔 두 숫자를 짝지으면 과일을 얻어요. 과일이 남았는데 숫자가 다 떨어지면 실패하니 "
           "과일부터 모으세요."},
    .de = {"Früchte gibt es im Modus Dynamisch. Dort endet ein Level erst, wenn du auch alle Zahlen auf dem "
           "Feld gestrichen hast.",
           "Du pflückst eine Frucht, indem du zwei Zahlen verbindest, zwischen denen sie liegt. Hol dir die "
           "Früchte zuerst: Gehen die Zahlen aus, solange noch eine übrig ist, ist das Level verloren."},
    .ru = {"Фрукты бывают в Динамичном режиме. В нём уровень заканчивается, только когда вычеркнуты ещё и "
           "все числа на поле.",
           "Чтобы забрать фрукт, составьте пару из чисел, между которыми он лежит. Начинайте с фруктов: если "
           "числа закончатся, а фрукт останется, уровень будет проигран."},
    .tr = {"Meyve varsa Dinamik modda oynuyorsun demektir. Bu modda seviye, ancak tahtadaki bütün sayıları "
           "da sildiğinde biter.",
           "Bir meyveyi, onu aralarına alan iki sayıyı eşleştirerek toplarsın. Önce meyvelere yönel: sayılar "
           "bittiğinde meyve kalmışsa seviyeyi kaybedersin."},
};

// The word for a pair should stay the same here, in pairsAnswer and in the other answers, since
// this is the entry that defines it for the reader. stuckQuestion and the hint paragraph of
// itemsAnswer use the term without explaining it again.
constexpr Localized<Phrase> pairsQuestion{
    .en = "Which numbers make a pair?",
    .es = "¿Qué números forman pareja?",
    .fr = "Quels chiffres forment une paire\u00a0?",
    .it = "Quali numeri formano una coppia?",
    .pt = "Quais números formam um par?",
    .zh = "哪些数字可以配对？",
    .ja = "どの数字がペアになるの？",
    .ko = "어떤 숫자가 짝이 되나요?",
    .de = "Welche Zahlen bilden ein Paar?",
    .ru = "Какие числа образуют пару?",
    .tr = "Hangi sayılar çift olur?",
};

// Five paragraphs, of which picture takes the second in every language, so the text after it
// starts at index 2. It needs its own commas like any other paragraph, and moving it in one
// language only would put it at a different place there. The scoring in the last paragraph goes by
// position, not by value: 7 and 7 side by side earn 1 point, 3 and 7 with a cleared cell between
// them earn 4. The last number of a line and the first of the next also earn 4, although nothing
// lies between them. These figures are digits in all eleven languages.
constexpr Answer<5> pairsAnswer{
    .en = {"Two numbers make a pair when they are equal, like 7 and 7, or add up to 10, like 3 and 7. They "
           "can lie in a row, in a column or on a diagonal.",
           picture,
           "Cleared cells, fruits and gems may lie between them, but no other number and no “?” tile.",
           "The lines run on like those of a book, so the last number of one line can pair with the first "
           "number of the next.",
           "Neighbors earn 1 point. A pair across a gap or a line end earns 4."},
    .es = {"Dos números forman pareja si son iguales, como 7 y 7, o suman 10, como 3 y 7. Pueden estar en "
           "una fila, en una columna o en diagonal.",
           picture,
           "Entre ellos puede haber casillas vacías, frutas y gemas, pero ningún otro número ni ficha «?».",
           "Las líneas continúan como en un libro: el último número de una puede emparejarse con el primero "
           "de la siguiente.",
           "Dos vecinos dan 1 punto. Una pareja a distancia o con cambio de línea da 4."},
    .fr = {"Deux chiffres forment une paire s'ils sont identiques, comme 7 et 7, ou si leur somme fait 10, "
           "comme 3 et 7. Ils peuvent être sur une ligne, une colonne ou une diagonale.",
           picture,
           "Des cases vides, des fruits et des gemmes peuvent les séparer, mais aucun autre chiffre ni "
           "aucune tuile «\u00a0?\u00a0».",
           "Les lignes se suivent comme dans un livre\u00a0: le dernier chiffre de l'une peut s'associer au "
           "premier de la suivante.",
           "Deux voisins rapportent 1 point. Une paire à distance ou avec retour à la ligne en rapporte 4."},
    .it = {"Due numeri formano una coppia se sono uguali, come 7 e 7, o se sommati fanno 10, come 3 e 7. "
           "Possono stare su una riga, una colonna o una diagonale.",
           picture,
           "In mezzo possono esserci caselle vuote, frutti e gemme, ma nessun altro numero e nessuna tessera "
           "«?».",
           "Le righe continuano come in un libro: l'ultimo numero di una può fare coppia con il primo della "
           "successiva.",
           "Due numeri vicini valgono 1 punto. Una coppia a distanza o che va a capo ne vale 4."},
    .pt = {"Dois números formam um par quando são iguais, como 7 e 7, ou somam 10, como 3 e 7. Eles podem "
           "estar em uma linha, coluna ou diagonal.",
           picture,
           "Entre eles pode haver casas vazias, frutas e joias, mas nenhum outro número nem peça “?”.",
           "As linhas continuam como em um livro: o último número de uma pode formar par com o primeiro da "
           "seguinte.",
           "Vizinhos valem 1 ponto. Um par à distância ou com quebra de linha vale 4."},
    .zh = {"两个数字相同（如7和7）或相加等于10（如3和7）就能配对。它们可以在同一行、同一列或同一条斜线上。",
           picture, "两者之间可以有空格、水果和宝石，但不能有其他数字或“?”方块。",
           "各行像书中的文字一样首尾相连，所以一行的最后一个数字可以和下一行的第一个数字配对。",
           "相邻的数对得1分，隔空或首尾相连的数对得4分。"},
    .ja = {"7と7のように同じ数字か、3と7のように足して10になる数字がペアになります。たて・よこ・ななめのどの"
           "向きでもかまいません。",
           picture, "間に空きマス、フルーツ、宝石があっても消せますが、ほかの数字や「?」があると消せません。",
           "行は文章のようにつながっているので、行の最後の数字と次の行の最初の数字もペアにできます。",
           "となり同士のペアは1点、はなれたペアや行の終わりをまたぐペアは4点です。"},
    .ko = {"7과 7처럼 같거나 3과 7처럼 합이 10인 두 숫자가 짝이 돼요. 가로, 세로, 대각선 모두 가능해요.",
           picture, "사이에 빈칸, 과일, 보석은 있어도 되지만 다른 숫자나 “?” 타일이 있으면 안 돼요.",
           "줄은 책처럼 이어져 있어서, 한 줄의 마지막 숫자와 다음 줄의 첫 숫자도 짝이 될 수 있어요.",
           "이웃한 짝은 1점, 떨어져 있거나 줄 끝을 넘는 짝은 4점이에요."},
    .de = {"Zwei Zahlen bilden ein Paar, wenn sie gleich sind, wie 7 und 7, oder zusammen 10 ergeben, wie 3 "
           "und 7. Sie können in einer Zeile, einer Spalte oder einer Diagonale liegen.",
           picture,
           "Dazwischen dürfen leere Kästchen, Früchte und Edelsteine liegen, aber keine andere Zahl und kein "
           "„?“.",
           "Die Zeilen gehen weiter wie in einem Buch: Die letzte Zahl einer Zeile kann mit der ersten der "
           "nächsten ein Paar bilden.",
           "Nachbarn bringen 1 Punkt. Ein Paar über eine Lücke oder ein Zeilenende hinweg bringt 4."},
    .ru = {"Два числа образуют пару, если они одинаковы, как 7 и 7, или дают в сумме 10, как 3 и 7. Они "
           "могут стоять в одной строке, в столбце или на диагонали.",
           picture,
           "Между ними могут быть пустые клетки, фрукты и самоцветы, но не другие числа и не плитки «?».",
           "Строки продолжаются, как в книге: последнее число одной может составить пару с первым числом "
           "следующей.",
           "Соседние числа приносят 1 очко. Пара через промежуток или конец строки приносит 4."},
    .tr =
        {"İki sayı 7 ve 7 gibi aynıysa ya da 3 ve 7 gibi toplamı 10 ediyorsa çift olur. Aynı satırda, "
         "sütunda ya da çaprazda durabilirler.",
         picture,
         "Aralarında boş kareler, meyveler ve mücevherler olabilir ama başka bir sayı ya da “?” taşı olamaz.",
         "Satırlar kitaptaki gibi devam eder: bir satırın son sayısı, sonrakinin ilk sayısıyla eşleşebilir.",
         "Komşu sayılar 1 puan kazandırır. Boşluk ya da satır sonu aşan çiftler 4 puandır."},
};

// Asks about the moment when no match is possible, not about a lost level. The answer depends on
// that difference: running out of pairs is a loss only once the other ways out are gone as well.
constexpr Localized<Phrase> stuckQuestion{
    .en = "What can I do when no pair is left?",
    .es = "¿Qué hago si no quedan parejas?",
    .fr = "Que faire quand il n'y a plus de paires\u00a0?",
    .it = "Che cosa faccio se non ci sono più coppie?",
    .pt = "O que fazer quando não há mais pares?",
    .zh = "没有数对可消了怎么办？",
    .ja = "ペアがなくなったらどうするの？",
    .ko = "남은 짝이 없으면 어떻게 하나요?",
    .de = "Was tun, wenn kein Paar mehr übrig ist?",
    .ru = "Что делать, если пар не осталось?",
    .tr = "Hiç çift kalmayınca ne yapabilirim?",
};

// Three paragraphs: the + button, when the level is lost, and what a retry costs. With 12 numbers
// left, the + described here adds 12 more behind them in the same order, making 24. The limit of
// five uses is spelled as a word in every language except Japanese, which has the digit 5, so
// searching for the digit finds one place out of eleven. The daily challenge is named here in
// plain text, not taken from dailyChallenge, and Russian inflects it (“задании дня”), so a renamed
// challenge has to be changed by hand.
constexpr Answer<3> stuckAnswer{
    .en = {"Tap the + button. It copies all the remaining numbers, in order, to the end of the board. You "
           "can do this five times per level.",
           "In Classic mode and the daily challenge, the level is lost when you have neither a pair nor a + "
           "left. In Dynamic mode, a bomb or a swap can still save you.",
           "You can always try a level again. You only give back the points you earned in it."},
    .es = {"Toca el botón +. Copia en orden todos los números restantes al final del tablero. Puedes hacerlo "
           "cinco veces por nivel.",
           "En el modo Clásico y en el reto diario, pierdes el nivel si no te quedan parejas ni usos de +. "
           "En el modo Dinámico aún puede salvarte una bomba o un intercambio.",
           "Siempre puedes repetir un nivel. Solo pierdes los puntos que ganaste en él."},
    .fr = {"Touchez le bouton +. Il recopie dans l'ordre tous les chiffres restants à la fin de la grille. "
           "Vous pouvez le faire cinq fois par niveau.",
           "En mode Classique et dans le défi du jour, le niveau est perdu s'il ne reste ni paire ni +. En "
           "mode Dynamique, une bombe ou un échange peut encore vous sauver.",
           "Vous pouvez toujours recommencer un niveau. Vous ne perdez que les points que vous y aviez "
           "gagnés."},
    .it = {"Tocca il pulsante +. Ricopia in ordine tutti i numeri rimasti in fondo alla griglia. Puoi farlo "
           "cinque volte per livello.",
           "In modalità Classico e nella sfida del giorno, il livello è perso se non restano né coppie né +. "
           "In modalità Dinamico può ancora salvarti una bomba o uno scambio.",
           "Puoi sempre riprovare un livello. Perdi solo i punti guadagnati in quel livello."},
    .pt = {"Toque no botão +. Ele copia, em ordem, todos os números restantes no fim do tabuleiro. Você pode "
           "fazer isso cinco vezes por nível.",
           "No modo Clássico e no desafio diário, você perde o nível se não restar nenhum par nem uso do +. "
           "No modo Dinâmico, uma bomba ou uma troca ainda pode salvar você.",
           "Você sempre pode tentar o nível de novo. Só perde os pontos que ganhou nele."},
    .zh = {"点击 + 按钮，剩下的所有数字会按顺序复制到棋盘末尾。每关可以使用五次。",
           "在经典模式和每日挑战中，既没有数对又用完了 "
           "+，这一关就失败了。在动态模式中，还可以用炸弹或交换来解围。",
           "关卡随时可以重来，只会扣除在这一关得到的分数。"},
    .ja = {"+ "
           "ボタンをタップすると、残りの数字がすべて順番に盤面の最後へコピーされます。1レベルにつき5回まで使"
           "えます。",
           "クラシックモードとデイリーチャレンジでは、ペアも + "
           "もなくなると失敗です。ダイナミックモードなら、爆弾や入れ替えで切り抜けられることもあります。",
           "レベルは何度でもやり直せます。失うのは、そのレベルで得たスコアだけです。"},
    .ko = {"+ 버튼을 누르면 남은 숫자가 모두 순서대로 보드 끝에 복사돼요. 레벨마다 다섯 번 쓸 수 있어요.",
           "클래식 모드와 일일 도전에서는 짝도 없고 + 버튼도 다 쓰면 실패예요. 다이나믹 모드에서는 폭탄이나 "
           "바꾸기로 위기를 넘길 수 있어요.",
           "레벨은 언제든 다시 도전할 수 있어요. 그 레벨에서 얻은 점수만 사라져요."},
    .de =
        {"Tippe auf +. Alle übrigen Zahlen werden der Reihe nach ans Ende des Feldes kopiert. Das geht "
         "fünfmal pro Level.",
         "Im Modus Klassisch und im Tagesrätsel ist das Level verloren, wenn weder ein Paar noch ein + übrig "
         "ist. Im Modus Dynamisch kann dich noch eine Bombe oder ein Tausch retten.",
         "Du kannst ein Level jederzeit neu versuchen. Dabei verlierst du nur die Punkte aus diesem Level."},
    .ru = {"Нажмите кнопку +. Она по порядку скопирует все оставшиеся числа в конец поля. Это можно сделать "
           "пять раз за уровень.",
           "В Классическом режиме и в задании дня уровень проигран, если нет ни пар, ни добавлений. В "
           "Динамичном режиме вас ещё могут выручить бомба или обмен.",
           "Уровень всегда можно начать заново. Пропадут только набранные в нём очки."},
    .tr = {"+ düğmesine dokun. Kalan bütün sayılar sırayla tahtanın sonuna kopyalanır. Bunu her seviyede beş "
           "kez yapabilirsin.",
           "Klasik modda ve günün bulmacasında, ne çift ne de + hakkın kaldıysa seviyeyi kaybedersin. "
           "Dinamik modda bir bomba ya da takas seni hâlâ kurtarabilir.",
           "Bir seviyeyi her zaman yeniden deneyebilirsin. Yalnızca o seviyede kazandığın puanlar silinir."},
};

// Identifies the buttons by their place under the board, so the wording depends on the screen's
// layout. The + button isn't described in this entry's answer, because stuckAnswer already covers
// it.
constexpr Localized<Phrase> itemsQuestion{
    .en = "What do the buttons under the board do?",
    .es = "¿Para qué sirven los botones bajo el tablero?",
    .fr = "À quoi servent les boutons sous la grille\u00a0?",
    .it = "A che cosa servono i pulsanti sotto la griglia?",
    .pt = "Para que servem os botões abaixo do tabuleiro?",
    .zh = "棋盘下方的按钮有什么用？",
    .ja = "盤面の下のボタンは何に使うの？",
    .ko = "보드 아래의 버튼은 어디에 쓰나요?",
    .de = "Wozu dienen die Knöpfe unter dem Feld?",
    .ru = "Для чего нужны кнопки под полем?",
    .tr = "Tahtanın altındaki düğmeler ne işe yarar?",
};

// Four paragraphs: the diagonal guide, the hint, the two Dynamic mode items, and the badge with
// the remaining uses. The guide is described as unlimited, so the badge paragraph matters for the
// limited items. Tying the bomb and the swap to Dynamic mode has to agree with stuckAnswer, which
// names them as a last way out in that mode and counts a Classic or daily level as lost without
// them. The swap asks for two different numbers, since exchanging a 4 with another 4 would leave
// the board as it was.
constexpr Answer<4> itemsAnswer{
    .en = {"The diagonal guide draws colored lines along the diagonals, so that distant pairs are easier to "
           "spot. Use it as often as you like.",
           "A hint lights up a pair that you can cross out right now.",
           "In Dynamic mode, a bomb removes one number of your choice, and a swap exchanges any two "
           "different numbers.",
           "The badge on a button shows how many uses you have left."},
    .es = {"La guía de diagonales traza líneas de colores para que veas mejor las parejas lejanas. Úsala "
           "cuanto quieras.",
           "Una pista ilumina una pareja que puedes tachar ahora mismo.",
           "En el modo Dinámico, una bomba elimina el número que elijas y un intercambio cambia de sitio dos "
           "números distintos.",
           "El contador de cada botón indica cuántos usos te quedan."},
    .fr = {"Le guide des diagonales trace des lignes colorées pour mieux repérer les paires éloignées. "
           "Utilisez-le à volonté.",
           "Un indice met en lumière une paire que vous pouvez éliminer tout de suite.",
           "En mode Dynamique, une bombe retire le chiffre de votre choix et un échange permute deux "
           "chiffres différents.",
           "La pastille d'un bouton indique le nombre d'utilisations restantes."},
    .it = {"La guida delle diagonali traccia linee colorate per farti notare le coppie lontane. Usala quanto "
           "vuoi.",
           "Un suggerimento illumina una coppia che puoi eliminare subito.",
           "In modalità Dinamico, una bomba rimuove un numero a tua scelta e uno scambio inverte due numeri "
           "diversi.",
           "Il contatore su un pulsante indica quanti usi ti restano."},
    .pt = {"O guia de diagonais traça linhas coloridas para você enxergar melhor os pares distantes. Use à "
           "vontade.",
           "Uma dica destaca um par que você pode eliminar agora.",
           "No modo Dinâmico, uma bomba remove o número que você escolher, e uma troca inverte dois números "
           "diferentes.",
           "O contador de cada botão mostra quantos usos ainda restam."},
    .zh = {"斜线辅助会沿对角线画出彩色线条，让远处的数对更容易发现。使用次数不限。",
           "提示会点亮一对现在就能消除的数字。",
           "在动态模式中，炸弹可以炸掉任意一个数字，交换可以对调任意两个不同的数字。",
           "按钮上的角标表示剩余的使用次数。"},
    .ja = {"ななめガイドは、ななめの列に色つきの線を引いて、はなれたペアを見つけやすくします。何度でも使えま"
           "す。",
           "ヒントは、今すぐ消せるペアを光らせます。",
           "ダイナミックモードでは、爆弾で好きな数字を1つ消したり、入れ替えでちがう数字2つの場所を交換したり"
           "できます。",
           "ボタンについている数字は、残りの回数です。"},
    .ko = {"대각선 가이드는 대각선을 따라 색깔 선을 그려서 멀리 있는 짝을 찾기 쉽게 해 줘요. 마음껏 쓸 수 "
           "있어요.",
           "힌트는 지금 지울 수 있는 짝을 밝혀 줘요.",
           "다이나믹 모드에서는 폭탄으로 원하는 숫자 하나를 없애고, 바꾸기로 서로 다른 두 숫자의 자리를 바꿀 "
           "수 있어요.",
           "버튼에 붙은 숫자는 남은 횟수예요."},
    .de = {"Die Diagonalhilfe zieht bunte Linien über das Feld, damit du entfernte Paare leichter siehst. "
           "Nutze sie, so oft du magst.",
           "Ein Hinweis lässt ein Paar aufleuchten, das du sofort streichen kannst.",
           "Im Modus Dynamisch entfernt eine Bombe eine Zahl deiner Wahl, und ein Tausch vertauscht zwei "
           "verschiedene Zahlen.",
           "Der Zähler an einem Knopf zeigt, wie oft du ihn noch nutzen kannst."},
    .ru = {"Диагональная сетка рисует цветные линии, чтобы далёкие пары было легче заметить. Включайте её "
           "сколько угодно.",
           "Подсказка подсвечивает пару, которую можно вычеркнуть прямо сейчас.",
           "В Динамичном режиме бомба убирает одно число на ваш выбор, а обмен меняет местами любые два "
           "разных числа.",
           "Счётчик на кнопке показывает, сколько раз её ещё можно использовать."},
    .tr =
        {"Çapraz kılavuz, uzaktaki çiftleri kolay görmen için çaprazlar boyunca renkli çizgiler çizer. "
         "Dilediğin kadar kullan.",
         "İpucu, hemen silebileceğin bir çifti aydınlatır.",
         "Dinamik modda bomba seçtiğin bir sayıyı yok eder, takas ise farklı iki sayının yerini değiştirir.",
         "Düğmenin üzerindeki sayaç kaç hakkın kaldığını gösterir."},
};

constexpr Localized<Phrase> specialTilesQuestion{
    .en = "How do gems and “?” tiles work?",
    .es = "¿Cómo funcionan las gemas y las fichas «?»?",
    .fr = "Comment fonctionnent les gemmes et les tuiles «\u00a0?\u00a0»\u00a0?",
    .it = "Come funzionano le gemme e le tessere «?»?",
    .pt = "Como funcionam as joias e as peças “?”?",
    .zh = "宝石和“?”方块有什么用？",
    .ja = "宝石と「?」のタイルって何？",
    .ko = "보석과 “?” 타일은 무엇인가요?",
    .de = "Was hat es mit Edelsteinen und „?“ auf sich?",
    .ru = "Как работают самоцветы и плитки «?»?",
    .tr = "Mücevherler ve “?” taşları nasıl çalışır?",
};

// Three paragraphs: collecting gems, the monthly collection, and the “?” tile. The second counts
// wins within one month: after 9 wins a player has 2 gems, from the 1st and the 3rd, the 10th win
// brings the third gem and the 24th the fourth. The steps 1, 3, 10 and 24 are digits in every
// language, some as ordinals such as “1re” or “1ª”. The tile opens from its four direct neighbors
// only, so a number touching it at a corner doesn't count, even though pairs themselves may lie on
// a diagonal.
constexpr Answer<3> specialTilesAnswer{
    .en = {"Gems appear in the daily challenge. Collect one by matching two numbers that have it between "
           "them. The last gem wins the day, even if numbers are left.",
           "Your 1st, 3rd, 10th and 24th win of a month each add a gem to that month's collection.",
           "A “?” tile hides a number and blocks the way. To reveal it, cross out a pair with one number "
           "directly beside, above or below it. Bombs don't reveal it."},
    .es = {"Las gemas aparecen en el reto diario. Consigues una al emparejar dos números que la tengan en "
           "medio. Con la última ganas el reto, aunque queden números.",
           "Las victorias 1, 3, 10 y 24 de cada mes añaden una gema a la colección de ese mes.",
           "Una ficha «?» oculta un número y bloquea el paso. Para descubrirlo, tacha una pareja con un "
           "número justo al lado, encima o debajo. Las bombas no lo descubren."},
    .fr = {"Les gemmes apparaissent dans le défi du jour. Récoltez-en une en associant deux chiffres qui "
           "l'encadrent. La dernière vous fait gagner, même s'il reste des chiffres.",
           "Vos 1re, 3e, 10e et 24e victoires du mois ajoutent chacune une gemme à la collection du mois.",
           "Une tuile «\u00a0?\u00a0» cache un chiffre et bloque le passage. Pour le révéler, éliminez une "
           "paire dont un chiffre est juste à côté, au-dessus ou en dessous. Les bombes ne le révèlent pas."},
    .it = {"Le gemme compaiono nella sfida del giorno. Ne raccogli una abbinando i due numeri ai suoi lati. "
           "Con l'ultima vinci la sfida, anche se restano dei numeri.",
           "La 1ª, la 3ª, la 10ª e la 24ª vittoria del mese aggiungono ognuna una gemma alla collezione di "
           "quel mese.",
           "Una tessera «?» nasconde un numero e blocca il passaggio. Per scoprirlo, elimina una coppia con "
           "un numero subito accanto, sopra o sotto. Le bombe non lo scoprono."},
    .pt = {"As joias aparecem no desafio diário. Colete uma ao combinar dois números com ela no meio. A "
           "última joia vence o desafio, mesmo que sobrem números.",
           "A 1ª, a 3ª, a 10ª e a 24ª vitória do mês acrescentam, cada uma, uma joia à coleção daquele mês.",
           "Uma peça “?” esconde um número e bloqueia o caminho. Para revelá-lo, elimine um par com um "
           "número logo ao lado, acima ou abaixo dela. Bombas não o revelam."},
    .zh = {"宝石出现在每日挑战中。配对两个数字，就能收集夹在中间的宝石。收集到最后一颗即获胜，剩下数字也没关"
           "系。",
           "每月第1、3、10、24次获胜时，当月的收藏中都会增加一颗宝石。",
           "“?”方块藏着一个数字，还会挡住去路。配对消除它上下左右紧邻的数字，就能揭开它。炸弹无法揭开它。"},
    .ja = {"宝石はデイリーチャレンジに登場します。宝石をはさむ2つの数字をペアにすると集められ、最後の1つを取"
           "れば、数字が残っていてもクリアです。",
           "その月の1回目、3回目、10回目、24回目のクリアで、月のコレクションに宝石が1つずつ増えます。",
           "「?"
           "」のタイルは数字をかくし、道をふさぎます。上下左右にとなり合う数字をペアで消すと開きます。爆弾で"
           "は開きません。"},
    .ko = {"보석은 일일 도전에 나와요. 보석을 사이에 둔 두 숫자를 짝지으면 얻을 수 있고, 마지막 보석을 "
           "얻으면 숫자가 남아 있어도 성공이에요.",
           "매달 1, 3, 10, 24번째로 성공할 때마다 그달의 컬렉션에 보석이 하나씩 늘어나요.",
           "“?” 타일은 숫자를 숨기고 길을 막아요. 바로 옆이나 위아래의 숫자를 짝지어 지우면 열려요. "
           "폭탄으로는 열리지 않아요."},
    .de = {"Edelsteine gibt es im Tagesrätsel. Du sammelst einen ein, indem du zwei Zahlen verbindest, "
           "zwischen denen er liegt. Mit dem letzten hast du gewonnen, auch wenn noch Zahlen übrig sind.",
           "Dein 1., 3., 10. und 24. Sieg im Monat bringt dir je einen Edelstein für die Sammlung dieses "
           "Monats.",
           "Ein „?“ verdeckt eine Zahl und versperrt den Weg. Streiche ein Paar, von dem eine Zahl direkt "
           "daneben, darüber oder darunter liegt, um sie aufzudecken. Bomben decken sie nicht auf."},
    .ru = {"Самоцветы встречаются в задании дня. Чтобы забрать самоцвет, составьте пару из чисел, между "
           "которыми он лежит. Последний приносит победу, даже если числа ещё остались.",
           "За 1-ю, 3-ю, 10-ю и 24-ю победу месяца в его коллекцию добавляется по самоцвету.",
           "Плитка «?» скрывает число и преграждает путь. Чтобы открыть её, вычеркните пару, одно из чисел "
           "которой стоит вплотную сбоку, сверху или снизу. Бомбы её не открывают."},
    .tr = {"Mücevherler günün bulmacasında çıkar. Bir mücevheri, onu aralarına alan iki sayıyı eşleştirerek "
           "toplarsın. Sonuncuyu alınca, sayılar kalsa bile kazanırsın.",
           "Ayın 1., 3., 10. ve 24. galibiyetinde o ayın koleksiyonuna birer mücevher eklenir.",
           "“?” taşı bir sayıyı gizler ve yolu kapatır. Açmak için, sayılarından biri hemen yanında, üstünde "
           "ya da altında olan bir çifti sil. Bombalar onu açmaz."},
};

} // namespace

// The one object here outside the unnamed namespace, and the way to the questions and answers
// above. The size has to match the list: a sixth entry fails to compile until the 5 is raised,
// while raising it alone adds a value-initialized Entry without texts. The compiler can't tell
// whether a question belongs to its answer, so entry(pairsQuestion, stuckAnswer) would be
// accepted, whereas swapping the two arguments of one call would not. constinit makes the build
// fail if a topic can no longer be computed at compile time, for instance because one of its
// constants lost constexpr.
constinit const std::array<Entry, 5> entries{
    entry(fruitQuestion, fruitAnswer),
    entry(pairsQuestion, pairsAnswer),
    entry(stuckQuestion, stuckAnswer),
    entry(itemsQuestion, itemsAnswer),
    entry(specialTilesQuestion, specialTilesAnswer),
};

} // namespace quarvel::helpSceneModule
