/*
 * Teaches the number-pairing game in eleven languages: a six-step lesson with its closing screen,
 * then shorter tips for hidden tiles, fruit and gems. The code is constant data only; a reader
 * picks a table, then a language, and gets a reference to views of literals that live as long as
 * the program. `constinit` guarantees that the tables are ready before any start-up code runs, so
 * the order in which files are initialised does not matter. The tables do not refer to one
 * another, yet several state the same rules in different words, so a change to the rules of play
 * has to be carried through each of them by hand.
 */
#include "app/texts/tutorialmodule.h"

namespace quarvel::tutorialmodule {

// The same words stand in `language::secretCode::howTo` as the `title` of the code-breaking rules.
// The two are separate copies in separate namespaces and of different types, so a reworded heading
// has to be changed in both places if they are to stay alike.
constinit const Localized<Phrase> howTo{
    .en = "How to Play",
    .es = "Cómo jugar",
    .fr = "Comment jouer",
    .it = "Come si gioca",
    .pt = "Como jogar",
    .zh = "玩法说明",
    .ja = "遊び方",
    .ko = "게임 방법",
    .de = "So geht's",
    .ru = "Как играть",
    .tr = "Nasıl Oynanır",
};

// A step has the same index in each language, so `steps[lang][4]` is about adding numbers
// everywhere; reordering one language alone would compile and put its texts beside the wrong step.
// The double braces are needed: the outer pair is for `std::array`, the inner for the array inside
// it, and with one pair the first step would be taken for the whole inner array. In step 5 the
// copies keep their order: if 3, 1, 4 are left, the board continues with 3, 1, 4. The French text
// there is two joined literals, so the blank after "les chiffres" has to stay.
constinit const Localized<std::array<TitledText, 6>> steps{
    .en = {{
        {"Cross out Pairs of Numbers",
         "Tap two numbers that are equal, like 5 and 5, or that add up to 10, like 8 and 2."},
        {"Check Different Directions", "A pair can lie side by side, one above the other, or diagonally."},
        {"Check for Diagonal Pairs", "Empty cells between two numbers don't count, not even on a diagonal."},
        {"Check Line by Line", "The last number of a line can pair with the first number of the next."},
        {"Add More Numbers",
         "No pairs left? Tap + to copy the remaining numbers, in order, to the end of the board."},
        {"Clear the Board!", "Cross out every last number to win."},
    }},
    .es = {{
        {"Tacha parejas de números", "Toca dos números iguales, como 5 y 5, o que sumen 10, como 8 y 2."},
        {"Mira en todas direcciones", "Una pareja puede estar en horizontal, en vertical o en diagonal."},
        {"Busca parejas en diagonal",
         "Las casillas vacías entre dos números no cuentan, tampoco en diagonal."},
        {"Revisa línea por línea",
         "El último número de una línea puede emparejarse con el primero de la siguiente."},
        {"Añade más números",
         "¿No quedan parejas? Toca + para copiar en orden los números restantes al final del tablero."},
        {"¡Vacía el tablero!", "Tacha todos los números para ganar."},
    }},
    .fr = {{
        {"Éliminez des paires de chiffres",
         "Touchez deux chiffres identiques, comme 5 et 5, ou dont la somme fait 10, comme 8 et 2."},
        {"Regardez dans tous les sens", "Une paire peut être horizontale, verticale ou en diagonale."},
        {"Cherchez en diagonale", "Les cases vides entre deux chiffres ne comptent pas, même en diagonale."},
        {"Lisez ligne par ligne",
         "Le dernier chiffre d'une ligne peut s'associer au premier de la suivante."},
        {"Ajoutez des chiffres", "Plus de paires\u00a0? Touchez + pour recopier dans l'ordre les chiffres "
                                 "restants à la fin de la grille."},
        {"Videz la grille\u00a0!", "Éliminez tous les chiffres pour gagner."},
    }},
    .it = {{
        {"Elimina le coppie di numeri",
         "Tocca due numeri uguali, come 5 e 5, o che sommati fanno 10, come 8 e 2."},
        {"Guarda in ogni direzione", "Una coppia può essere in orizzontale, in verticale o in diagonale."},
        {"Cerca le coppie in diagonale",
         "Le caselle vuote tra due numeri non contano, nemmeno in diagonale."},
        {"Controlla riga per riga",
         "L'ultimo numero di una riga può fare coppia con il primo della successiva."},
        {"Aggiungi altri numeri",
         "Coppie finite? Tocca + per ricopiare in ordine i numeri rimasti in fondo alla griglia."},
        {"Svuota la griglia!", "Elimina tutti i numeri per vincere."},
    }},
    .pt = {{
        {"Elimine pares de números",
         "Toque em dois números iguais, como 5 e 5, ou que somem 10, como 8 e 2."},
        {"Olhe em todas as direções", "Um par pode estar na horizontal, na vertical ou na diagonal."},
        {"Procure pares na diagonal", "As casas vazias entre dois números não contam, nem na diagonal."},
        {"Confira linha por linha",
         "O último número de uma linha pode formar par com o primeiro da seguinte."},
        {"Adicione mais números",
         "Acabaram os pares? Toque em + para copiar, em ordem, os números restantes no fim do tabuleiro."},
        {"Limpe o tabuleiro!", "Elimine todos os números para vencer."},
    }},
    .zh = {{
        {"消除成对的数字", "点击两个相同的数字（如5和5），或相加等于10的数字（如8和2）。"},
        {"留意各个方向", "横向、纵向或斜向相邻的数字都能配对。"},
        {"寻找斜线上的数对", "隔着空格也能配对，斜线上也一样。"},
        {"一行接一行地找", "行末的数字可以和下一行开头的数字配对。"},
        {"添加更多数字", "没有数对了？点击 +，剩下的数字会按顺序复制到棋盘末尾。"},
        {"清空棋盘！", "消除所有数字即可获胜。"},
    }},
    .ja = {{
        {"数字のペアを消そう", "5と5のように同じ数字か、8と2のように足して10になる数字をタップしよう。"},
        {"いろいろな方向を見よう", "ペアは、たて・よこ・ななめのどの向きでも作れます。"},
        {"ななめのペアを探そう", "間に空きマスがあっても大丈夫。ななめでも消せます。"},
        {"行のつながりを見よう", "行の最後の数字は、次の行の最初の数字とペアにできます。"},
        {"数字を追加しよう", "ペアがなくなったら + をタップ。残りの数字が順番に盤面の最後へコピーされます。"},
        {"全部消そう！", "数字をすべて消せばクリアです。"},
    }},
    .ko = {{
        {"숫자 짝을 지우세요", "5와 5처럼 같거나, 8과 2처럼 합이 10인 두 숫자를 누르세요."},
        {"여러 방향을 살펴보세요", "가로, 세로, 대각선 어느 쪽으로든 짝을 지을 수 있어요."},
        {"대각선 짝을 찾으세요", "두 숫자 사이에 빈칸만 있으면 대각선으로도 짝이 돼요."},
        {"한 줄씩 이어서 보세요", "한 줄의 마지막 숫자는 다음 줄의 첫 숫자와 짝이 될 수 있어요."},
        {"숫자를 추가하세요", "짝이 없나요? + 버튼을 누르면 남은 숫자가 순서대로 보드 끝에 복사돼요."},
        {"보드를 비우세요!", "숫자를 모두 지우면 성공이에요."},
    }},
    .de = {{
        {"Streiche Zahlenpaare",
         "Tippe auf zwei gleiche Zahlen wie 5 und 5 oder auf zwei mit der Summe 10 wie 8 und 2."},
        {"Schau in alle Richtungen", "Ein Paar kann waagerecht, senkrecht oder diagonal liegen."},
        {"Suche diagonale Paare", "Leere Kästchen zwischen zwei Zahlen zählen nicht, auch nicht diagonal."},
        {"Lies Zeile für Zeile",
         "Die letzte Zahl einer Zeile kann mit der ersten der nächsten ein Paar bilden."},
        {"Füge Zahlen hinzu",
         "Keine Paare mehr? Tippe auf +, und die übrigen Zahlen werden der Reihe nach ans Ende kopiert."},
        {"Räum das Feld ab!", "Streiche alle Zahlen, um zu gewinnen."},
    }},
    .ru = {{
        {"Вычёркивайте пары чисел",
         "Выберите два одинаковых числа, как 5 и 5, или дающих в сумме 10, как 8 и 2."},
        {"Смотрите во все стороны", "Пара может стоять по горизонтали, по вертикали или по диагонали."},
        {"Ищите пары по диагонали", "Пустые клетки между числами не мешают, даже по диагонали."},
        {"Читайте строку за строкой",
         "Последнее число строки может составить пару с первым числом следующей."},
        {"Добавляйте числа",
         "Пар не осталось? Нажмите +, и оставшиеся числа по порядку скопируются в конец поля."},
        {"Очистите поле!", "Вычеркните все числа, чтобы победить."},
    }},
    .tr = {{
        {"Sayı Çiftlerini Sil", "5 ve 5 gibi aynı olan ya da 8 ve 2 gibi toplamı 10 eden iki sayıya dokun."},
        {"Her Yöne Bak", "Bir çift yan yana, alt alta ya da çapraz durabilir."},
        {"Çapraz Çiftleri Ara", "İki sayı arasındaki boş kareler engel değildir, çaprazda bile."},
        {"Satır Satır İncele", "Bir satırın son sayısı, sonraki satırın ilk sayısıyla eşleşebilir."},
        {"Daha Fazla Sayı Ekle",
         "Çift kalmadı mı? Kalan sayıları sırayla tahtanın sonuna kopyalamak için + düğmesine dokun."},
        {"Tahtayı Temizle!", "Kazanmak için bütün sayıları sil."},
    }},
};

// `final` is a legal name here, because C++ gives the word a special meaning only after a class
// name or a member function's declaration. The strings are the closing message, the label for
// playing and the label for seeing the lesson again. They are matched by position, so swapping the
// last two would compile and leave each button promising what the other does.
constinit const Localized<EndScreen> final{
    .en = {"You're ready to play!", "Play", "Replay"},
    .es = {"¡Ya sabes jugar!", "Jugar", "Repetir"},
    .fr = {"À vous de jouer\u00a0!", "Jouer", "Revoir"},
    .it = {"Ora tocca a te!", "Gioca", "Ripeti"},
    .pt = {"Agora é com você!", "Jogar", "Repetir"},
    .zh = {"你已经学会啦！", "开始游戏", "再看一遍"},
    .ja = {"これで準備OK！", "プレイ", "もう一度"},
    .ko = {"이제 준비 끝!", "플레이", "다시 보기"},
    .de = {"Jetzt bist du dran!", "Spielen", "Noch mal"},
    .ru = {"Теперь ваш ход!", "Играть", "Повторить"},
    .tr = {"Artık hazırsın!", "Oyna", "Tekrarla"},
};

// Kept apart from the advice because `tips` has no heading of its own. The hidden-number tip
// differs: `tipHidden` carries title and text together in one `TitledText`. The word is singular,
// as `tips` holds one piece of advice per language.
constinit const Localized<Phrase> tipsTitle{
    .en = "Tip",
    .es = "Consejo",
    .fr = "Astuce",
    .it = "Consiglio",
    .pt = "Dica",
    .zh = "小窍门",
    .ja = "コツ",
    .ko = "팁",
    .de = "Tipp",
    .ru = "Совет",
    .tr = "İpucu",
};

// States the reading-order rule more widely than step 4, which speaks only of the last number of a
// line and the first of the next. Read left to right and top to bottom: if a line ends in 3 and
// two empty cells, and the next begins with an empty cell and 7, only empty cells lie between
// them, and 3 + 7 = 10 makes them a pair. Long rows are split into literals that are joined again,
// so each piece but the last keeps its final blank.
constinit const Localized<Phrase> tips{
    .en = "Read the board like a book: two numbers with only empty cells between them can pair up, even on "
          "different lines.",
    .es = "Lee el tablero como un libro: dos números con solo casillas vacías entre ellos pueden "
          "emparejarse, incluso en líneas distintas.",
    .fr = "Lisez la grille comme un livre\u00a0: deux chiffres séparés par des cases vides peuvent "
          "s'associer, même d'une ligne à l'autre.",
    .it = "Leggi la griglia come un libro: due numeri separati solo da caselle vuote possono fare coppia, "
          "anche su righe diverse.",
    .pt = "Leia o tabuleiro como um livro: dois números separados só por casas vazias podem formar par, "
          "mesmo em linhas diferentes.",
    .zh = "像读书一样看棋盘：两个数字之间只有空格时，即使不在同一行也能配对。",
    .ja = "盤面は横書きの文章のようにつながっています。間が空きマスだけなら、行がちがってもペアにできます。",
    .ko = "책을 읽듯 보드를 보세요. 사이에 빈칸만 있으면 줄이 달라도 짝이 될 수 있어요.",
    .de = "Lies das Feld wie ein Buch: Liegen zwischen zwei Zahlen nur leere Kästchen, klappt ein Paar auch "
          "über Zeilen hinweg.",
    .ru = "Читайте поле как книгу: если между числами только пустые клетки, они могут стать парой даже в "
          "разных строках.",
    .tr = "Tahtayı kitap gibi oku: aralarında yalnızca boş kare olan iki sayı, farklı satırlarda bile "
          "eşleşebilir.",
};

// The first step's rule in one line, so the two have to agree. Either condition is enough: 3 and 3
// pair because they are equal, 8 and 2 because they add up to 10, 5 and 5 on both grounds, and 6
// and 5 not at all. None of the rows ends in a full stop; a new one should follow suit.
constinit const Localized<Phrase> Nobooster{
    .en = "Match numbers that are equal or add up to 10",
    .es = "Empareja números iguales o que sumen 10",
    .fr = "Associez des chiffres identiques ou dont la somme fait 10",
    .it = "Abbina numeri uguali o che sommati fanno 10",
    .pt = "Combine números iguais ou que somem 10",
    .zh = "配对相同的数字，或相加等于10的数字",
    .ja = "同じ数字か、足して10になる数字をペアにしよう",
    .ko = "같거나 합이 10인 숫자를 짝지어 보세요",
    .de = "Finde Zahlen, die gleich sind oder zusammen 10 ergeben",
    .ru = "Ищите одинаковые числа или дающие в сумме 10",
    .tr = "Aynı olan ya da toplamı 10 eden sayıları eşleştir",
};

constinit const Localized<TitledText> tipHidden{
    .en = {"Hidden Numbers", "Cross out a pair right next to a “?” tile to reveal its number."},
    .es = {"Números ocultos", "Tacha una pareja junto a una ficha «?» para descubrir su número."},
    .fr = {"Chiffres cachés",
           "Éliminez une paire juste à côté d'une tuile «\u00a0?\u00a0» pour révéler son chiffre."},
    .it = {"Numeri nascosti", "Elimina una coppia accanto a una tessera «?» per scoprirne il numero."},
    .pt = {"Números ocultos", "Elimine um par ao lado de uma peça “?” para revelar o número dela."},
    .zh = {"隐藏的数字", "消除紧挨着“?”方块的数对，就能揭开它的数字。"},
    .ja = {"かくれた数字", "「?」のとなりでペアを消すと、数字が現れます。"},
    .ko = {"숨겨진 숫자", "“?” 타일 바로 옆의 짝을 지우면 숫자가 나타나요."},
    .de = {"Verdeckte Zahlen", "Streiche ein Paar direkt neben einem „?“, um seine Zahl aufzudecken."},
    .ru = {"Скрытые числа", "Вычеркните пару рядом с плиткой «?», чтобы открыть её число."},
    .tr = {"Gizli Sayılar", "Sayısını açmak için “?” taşının hemen yanındaki bir çifti sil."},
};

// Goes by the text, not the name: this title and `tipsGems2` are about fruit, while the gems are
// in `titleTipGems3` and `tipsGems3`. Title and text are separate tables that nothing but the
// number in their names ties together, so a caller has to take both with the same number and the
// same language.
constinit const Localized<Phrase> titleTipGems2{
    .en = "Pick the Fruit!",
    .es = "¡Recoge la fruta!",
    .fr = "Cueillez les fruits\u00a0!",
    .it = "Raccogli la frutta!",
    .pt = "Colha as frutas!",
    .zh = "收集水果！",
    .ja = "フルーツを集めよう！",
    .ko = "과일을 모으세요!",
    .de = "Sammle die Früchte!",
    .ru = "Собирайте фрукты!",
    .tr = "Meyveleri Topla!",
};

// Two things are asked for here: every fruit collected and the board cleared. With 4, a fruit and
// 6 in a row, crossing out 4 and 6, which add up to 10, picks the fruit between them; numbers left
// elsewhere still have to go. A translation must keep both conditions, because `tipsGems3` asks
// for the gems alone.
constinit const Localized<Phrase> tipsGems2{
    .en = "Match the numbers on both sides of a fruit to pick it. Collect every fruit and clear the board to "
          "win.",
    .es = "Empareja los números a ambos lados de una fruta para recogerla. Recógelas todas y vacía el "
          "tablero para ganar.",
    .fr = "Associez les chiffres qui encadrent un fruit pour le cueillir. Cueillez-les tous et videz la "
          "grille pour gagner.",
    .it = "Abbina i numeri ai due lati di un frutto per raccoglierlo. Raccoglili tutti e svuota la griglia "
          "per vincere.",
    .pt = "Combine os números dos dois lados de uma fruta para colhê-la. Colha todas e limpe o tabuleiro "
          "para vencer.",
    .zh = "配对水果两侧的数字就能收集它。集齐水果并清空棋盘即可获胜。",
    .ja = "フルーツをはさむ数字をペアにすると集められます。全部集めて、数字もすべて消せばクリアです。",
    .ko = "과일 양쪽의 숫자를 짝지으면 과일을 얻어요. 과일을 모두 모으고 보드를 비우면 성공!",
    .de = "Verbinde die Zahlen auf beiden Seiten einer Frucht, um sie zu pflücken. Sammle alle und räum das "
          "Feld ab.",
    .ru = "Составьте пару из чисел по обе стороны от фрукта, чтобы забрать его. Соберите все фрукты и "
          "очистите поле.",
    .tr = "Bir meyveyi toplamak için iki yanındaki sayıları eşleştir. Hepsini topla ve tahtayı temizle.",
};

// The noun for the gems is the one used by the first reminder in `language::notifMessage`, for
// example "joias" in Portuguese and "Edelsteine" in German. Changing it in one place only would
// make the reminder and the tip seem to speak of different things.
constinit const Localized<Phrase> titleTipGems3{
    .en = "Collect the Gems!",
    .es = "¡Consigue las gemas!",
    .fr = "Récoltez les gemmes\u00a0!",
    .it = "Raccogli le gemme!",
    .pt = "Colete as joias!",
    .zh = "收集宝石！",
    .ja = "宝石を集めよう！",
    .ko = "보석을 모으세요!",
    .de = "Sammle die Edelsteine!",
    .ru = "Собирайте самоцветы!",
    .tr = "Mücevherleri Topla!",
};

// Collecting all the gems is enough, and clearing the board is not mentioned, unlike in
// `tipsGems2`. With 7, a gem and 3 in a row, crossing out 7 and 3 collects the gem; if it was the
// last one, the challenge is won even with numbers still on the board. The text speaks of today's
// challenge, so it suits the daily puzzle and would be wrong for a level of another mode.
constinit const Localized<Phrase> tipsGems3{
    .en =
        "Match the numbers on both sides of a gem to collect it. Collect them all to win today's challenge.",
    .es = "Empareja los números a ambos lados de una gema para conseguirla. Reúnelas todas para superar el "
          "reto de hoy.",
    .fr = "Associez les chiffres qui encadrent une gemme pour la récolter. Récoltez-les toutes pour réussir "
          "le défi du jour.",
    .it = "Abbina i numeri ai due lati di una gemma per raccoglierla. Raccoglile tutte per vincere la sfida "
          "di oggi.",
    .pt = "Combine os números dos dois lados de uma joia para coletá-la. Colete todas para vencer o desafio "
          "de hoje.",
    .zh = "配对宝石两侧的数字就能收集它。集齐所有宝石即可完成今日挑战。",
    .ja = "宝石をはさむ数字をペアにすると集められます。全部集めれば今日のチャレンジはクリアです。",
    .ko = "보석 양쪽의 숫자를 짝지으면 보석을 얻어요. 모두 모으면 오늘의 도전 성공!",
    .de = "Verbinde die Zahlen auf beiden Seiten eines Edelsteins, um ihn einzusammeln. Hast du alle, ist "
          "das Tagesrätsel gelöst.",
    .ru = "Составьте пару из чисел по обе стороны от самоцвета, чтобы забрать его. Соберите все, и задание "
          "дня выполнено.",
    .tr = "Bir mücevheri toplamak için iki yanındaki sayıları eşleştir. Hepsini toplayınca günün bulmacası "
          "biter.",
};

} // namespace quarvel::tutorialmodule
