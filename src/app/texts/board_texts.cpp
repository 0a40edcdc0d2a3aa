// The texts of the play scene and its overlays.
#include "app/texts/language.h"

namespace quarvel::language {

// Each table in this file is built at compile time, as constinit demands, so code that runs during
// static initialization can read it already. The languages are named, and C++ wants them in the
// order in which Localized declares them: a new one goes in at its declared place, not simply at
// the end. This text, like stage2 and scoreWord, is a bare label without colon or placeholder, so
// a value has to be shown beside it.
constinit const Localized<Phrase> best{
    .en = "Best",
    .es = "Récord",
    .fr = "Record",
    .it = "Record",
    .pt = "Recorde",
    .zh = "最高分",
    .ja = "ベスト",
    .ko = "최고",
    .de = "Rekord",
    .ru = "Рекорд",
    .tr = "Rekor",
};

// The word alone. The sentence with the number's place in it is stage, so the two are not
// interchangeable.
constinit const Localized<Phrase> stage2{
    .en = "Level",
    .es = "Nivel",
    .fr = "Niveau",
    .it = "Livello",
    .pt = "Nível",
    .zh = "关卡",
    .ja = "レベル",
    .ko = "레벨",
    .de = "Level",
    .ru = "Уровень",
    .tr = "Seviye",
};

constinit const Localized<Phrase> stage{
    .en = "On to level #!",
    .es = "¡A por el nivel #!",
    .fr = "Place au niveau #\u00a0!",
    .it = "Avanti col livello #!",
    .pt = "Rumo ao nível #!",
    .zh = "下一关：第#关",
    .ja = "次はレベル#！",
    .ko = "다음은 레벨 #!",
    .de = "Auf zu Level #!",
    .ru = "Впереди уровень #!",
    .tr = "Sırada #. seviye!",
};

constinit const Localized<Phrase> scoreWord{
    .en = "Score",
    .es = "Puntos",
    .fr = "Score",
    .it = "Punti",
    .pt = "Pontos",
    .zh = "得分",
    .ja = "スコア",
    .ko = "점수",
    .de = "Punkte",
    .ru = "Счёт",
    .tr = "Puan",
};

// Six phrases for each language, so that an index from 0 to 5 is good in all of them. A seventh
// would not compile, but a missing one would: the array fills the rest with default values, so
// count them after an edit. The phrases at one index need not translate each other.
constinit const Localized<std::array<Phrase, 6>> congratulate{
    .en = {"Well done!", "Brilliant!", "Excellent!", "Wonderful!", "Great job!", "Superb!"},
    .es = {"¡Bien hecho!", "¡Genial!", "¡Excelente!", "¡Fantástico!", "¡Buen trabajo!", "¡Increíble!"},
    .fr = {"Bien joué\u00a0!", "Bravo\u00a0!", "Excellent\u00a0!", "Magnifique\u00a0!", "Beau travail\u00a0!",
           "Superbe\u00a0!"},
    .it = {"Ben fatto!", "Geniale!", "Eccellente!", "Fantastico!", "Ottimo lavoro!", "Splendido!"},
    .pt = {"Muito bem!", "Genial!", "Excelente!", "Fantástico!", "Mandou bem!", "Incrível!"},
    .zh = {"干得漂亮！", "太棒了！", "真厉害！", "非常出色！", "了不起！", "精彩！"},
    .ja = {"お見事！", "すばらしい！", "やったね！", "さすが！", "すごい！", "最高！"},
    .ko = {"잘했어요!", "훌륭해요!", "대단해요!", "멋져요!", "최고예요!", "굉장해요!"},
    .de = {"Gut gemacht!", "Genial!", "Ausgezeichnet!", "Wunderbar!", "Klasse!", "Spitze!"},
    .ru = {"Отлично!", "Блестяще!", "Превосходно!", "Чудесно!", "Так держать!", "Великолепно!"},
    .tr = {"Aferin!", "Harika!", "Mükemmel!", "Muhteşem!", "Tebrikler!", "Süper!"},
};

constinit const Localized<Phrase> continueText{
    .en = "Continue",
    .es = "Continuar",
    .fr = "Continuer",
    .it = "Continua",
    .pt = "Continuar",
    .zh = "继续",
    .ja = "つづける",
    .ko = "계속",
    .de = "Weiter",
    .ru = "Продолжить",
    .tr = "Devam",
};

// An invitation with an exclamation mark in every language, unlike the plain label continueText.
// Chinese and Japanese use the full-width mark, which needs no space before it.
constinit const Localized<Phrase> tryAgain{
    .en = "Try again!",
    .es = "¡Prueba otra vez!",
    .fr = "Réessayez\u00a0!",
    .it = "Riprova!",
    .pt = "Tente de novo!",
    .zh = "再试一次！",
    .ja = "もう一度挑戦！",
    .ko = "다시 도전!",
    .de = "Neuer Versuch!",
    .ru = "Ещё попытка!",
    .tr = "Tekrar dene!",
};

// The labels go by position: menu, restart, new code. Two that changed places would still compile
// and would put the wrong words on a button.
constinit const Localized<PanelButtons> settLabel{
    .en = {"Menu", "Restart", "New code"},
    .es = {"Menú", "Reiniciar", "Nuevo código"},
    .fr = {"Menu", "Rejouer", "Nouveau code"},
    .it = {"Menu", "Ricomincia", "Nuovo codice"},
    .pt = {"Menu", "Reiniciar", "Novo código"},
    .zh = {"菜单", "重新开始", "新密码"},
    .ja = {"メニュー", "やり直す", "新しいコード"},
    .ko = {"메뉴", "다시 시작", "새 코드"},
    .de = {"Menü", "Neustart", "Neuer Code"},
    .ru = {"Меню", "Заново", "Новый код"},
    .tr = {"Menü", "Baştan başla", "Yeni şifre"},
};

// Title first, then the advice. It is the counterpart of addNumbersQuest, which speaks of a pair
// that is still there; both use the same word for a pair within a language, so change them
// together. French and Russian address the player politely, while German, Spanish and Italian use
// the familiar form, here as in the item hints below.
constinit const Localized<TitledText> outOfMoves{
    .en = {"No pairs left!", "Add numbers or use an item."},
    .es = {"¡No quedan parejas!", "Añade números o usa un objeto."},
    .fr = {"Plus aucune paire\u00a0!", "Ajoutez des chiffres ou utilisez un bonus."},
    .it = {"Nessuna coppia rimasta!", "Aggiungi numeri o usa un aiuto."},
    .pt = {"Não há mais pares!", "Adicione números ou use um item."},
    .zh = {"没有可消除的数对了！", "添加数字或使用道具吧。"},
    .ja = {"消せるペアがありません！", "数字を追加するか、アイテムを使おう。"},
    .ko = {"남은 짝이 없어요!", "숫자를 추가하거나 아이템을 써 보세요."},
    .de = {"Keine Paare mehr!", "Füge Zahlen hinzu oder nutze ein Extra."},
    .ru = {"Пар больше нет!", "Добавьте числа или используйте бонус."},
    .tr = {"Hiç çift kalmadı!", "Sayı ekle ya da bir joker kullan."},
};

// In order: title, question, the button that agrees, the button that cancels. The agreeing button
// repeats the verb "add" in most languages but says just "yes" in Portuguese, German and Russian,
// which fits because the title is itself a question; a title reworded as a statement would leave
// those answers hanging.
constinit const Localized<Confirmation> addNumbersQuest{
    .en = {"Add numbers?", "There is still a pair on the board. Add more numbers anyway?", "Add", "Cancel"},
    .es = {"¿Añadir números?", "Aún queda una pareja en el tablero. ¿Quieres añadirlos igualmente?", "Añadir",
           "Cancelar"},
    .fr = {"Ajouter des chiffres\u00a0?", "Il reste une paire sur la grille. En ajouter quand même\u00a0?",
           "Ajouter", "Annuler"},
    .it = {"Aggiungere numeri?", "C'è ancora una coppia sulla griglia. Vuoi aggiungerli lo stesso?",
           "Aggiungi", "Annulla"},
    .pt = {"Adicionar números?", "Ainda há um par no tabuleiro. Quer adicionar mesmo assim?", "Sim",
           "Cancelar"},
    .zh = {"添加数字？", "棋盘上还有可消除的数对。仍要添加数字吗？", "添加", "取消"},
    .ja = {"数字を追加しますか？", "まだ消せるペアが残っています。それでも追加しますか？", "追加", "やめる"},
    .ko = {"숫자를 추가할까요?", "아직 지울 수 있는 짝이 있어요. 그래도 추가할까요?", "추가", "취소"},
    .de = {"Zahlen hinzufügen?", "Es gibt noch ein Paar auf dem Feld. Trotzdem Zahlen hinzufügen?", "Ja",
           "Abbrechen"},
    .ru = {"Добавить числа?", "На поле ещё есть пара. Всё равно добавить числа?", "Да", "Отмена"},
    .tr = {"Sayı eklensin mi?", "Tahtada hâlâ bir çift var. Yine de sayı eklensin mi?", "Ekle", "Vazgeç"},
};

// Asks for two numbers where bombDesc asks for one. Neither hint ends with a punctuation mark in
// any language.
constinit const Localized<Phrase> swapDesc{
    .en = "Tap two numbers to swap them",
    .es = "Toca dos números para intercambiarlos",
    .fr = "Touchez deux chiffres pour les échanger",
    .it = "Tocca due numeri per scambiarli",
    .pt = "Toque em dois números para trocá-los",
    .zh = "点击两个数字，交换它们的位置",
    .ja = "数字を2つタップして交換",
    .ko = "자리를 바꿀 숫자 두 개를 누르세요",
    .de = "Tippe zwei Zahlen an, um sie zu tauschen",
    .ru = "Выберите два числа для обмена",
    .tr = "Yer değiştirecek iki sayıya dokun",
};

constinit const Localized<Phrase> bombDesc{
    .en = "Tap a number to blow it up",
    .es = "Toca un número para hacerlo estallar",
    .fr = "Touchez un chiffre pour le faire exploser",
    .it = "Tocca un numero per farlo esplodere",
    .pt = "Toque em um número para explodi-lo",
    .zh = "点击一个数字，把它炸掉",
    .ja = "爆破する数字をタップしよう",
    .ko = "터뜨릴 숫자를 누르세요",
    .de = "Tippe eine Zahl an, um sie zu sprengen",
    .ru = "Выберите число, чтобы взорвать его",
    .tr = "Patlatmak istediğin sayıya dokun",
};

} // namespace quarvel::language
