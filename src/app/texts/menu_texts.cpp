// The texts of the menu, the settings and the side screens.
#include "app/texts/language.h"

namespace quarvel::language {

// `operator[]` picks the field by position: `german` is 9, so it reads entry 8 counted from zero,
// `.de`. `constinit` rejects a table that would need start-up code, so static initialisers
// elsewhere may read this one.
constinit const Localized<Phrase> lang{
    .en = "English",
    .es = "Español",
    .fr = "Française",
    .it = "Italienne",
    .pt = "Portugaise",
    .zh = "中文",
    .ja = "日本語",
    .ko = "한국어",
    .de = "Deutsche",
    .ru = "русский",
    .tr = "Türk",
};

// Named initialisers must follow the order in which `Localized` declares its fields, so the rows
// cannot be sorted or moved here alone.
constinit const Localized<Phrase> languageText{
    .en = "LANGUAGE",
    .es = "IDIOMA",
    .fr = "LANGAGE",
    .it = "LINGUA",
    .pt = "IDIOMA",
    .zh = "语言",
    .ja = "言語",
    .ko = "언어",
    .de = "SPRACHE",
    .ru = "язык",
    .tr = "DIL",
};

// Capitals are typed in by hand. Plain upper-casing would turn the Turkish "i" into "I" and lose
// the dot of "MERKEZİ".
constinit const Localized<Phrase> helpCenter{
    .en = "HELP CENTER",
    .es = "CENTRO DE AYUDA",
    .fr = "CENTRE D'AIDE",
    .it = "CENTRO ASSISTENZA",
    .pt = "CENTRO DE AJUDA",
    .zh = "帮助中心",
    .ja = "ヘルプセンター",
    .ko = "지원 센터",
    .de = "HILFEZENTRUM",
    .ru = "ЦЕНТР ПОМОЩИ",
    .tr = "YARDIM MERKEZİ",
};

// A mode's name must be one word, because the blank is the separator: "Classic Dynamic Daily"
// splits into three, while a two-word name would give four pieces and shift those after it.
constinit const Localized<Phrase> modes{
    .en = "Classic Dynamic Daily",
    .es = "Clásico Dinámico Diario",
    .fr = "Classique Dynamique Quotidien",
    .it = "Classico Dinamico Giornaliero",
    .pt = "Clássico Dinâmico Diário",
    .zh = "经典 动态 每日",
    .ja = "クラシック ダイナミック デイリー",
    .ko = "클래식 다이나믹 데일리",
    .de = "Klassisch Dynamisch Täglich",
    .ru = "Классический Динамичный Ежедневный",
    .tr = "Klasik Dinamik Günlük",
};

// The tutorial's closing screen has its own label for playing, in `tutorialmodule::final`, so a
// change here does not reach it.
constinit const Localized<Phrase> playText{
    .en = "PLAY",
    .es = "JUGAR",
    .fr = "JOUER",
    .it = "GIOCA",
    .pt = "JOGAR",
    .zh = "开始",
    .ja = "プレイ",
    .ko = "플레이",
    .de = "SPIELEN",
    .ru = "ИГРАТЬ",
    .tr = "OYNA",
};

// Strings go to the fields of `SettingsTexts` by position, so the English `languageButton` is the
// fourth, "Change". Two swapped strings still compile; one too few does not.
constinit const Localized<SettingsTexts> paused{
    .en = {"PAUSED", "Sound", "Language", "Change", "SETTINGS", "Scores", "View"},
    .es = {"PAUSA", "Sonido", "Idioma", "Elegir", "AJUSTES", "Récords", "Ver"},
    .fr = {"PAUSE", "Son", "Langue", "Choisir", "RÉGLAGES", "Records", "Voir"},
    .it = {"PAUSA", "Suoni", "Lingua", "Cambia", "OPZIONI", "Record", "Vedi"},
    .pt = {"PAUSA", "Som", "Idioma", "Mudar", "AJUSTES", "Recordes", "Ver"},
    .zh = {"暂停", "音效", "语言", "更改", "设置", "最高分", "查看"},
    .ja = {"一時停止", "サウンド", "言語", "変更", "設定", "ハイスコア", "見る"},
    .ko = {"일시 정지", "소리", "언어", "변경", "설정", "최고 점수", "보기"},
    .de = {"PAUSE", "Ton", "Sprache", "Ändern", "OPTIONEN", "Rekorde", "Zeigen"},
    .ru = {"ПАУЗА", "Звук", "Язык", "Выбор", "НАСТРОЙКИ", "Рекорды", "Открыть"},
    .tr = {"MOLA", "Ses", "Dil", "Seç", "AYARLAR", "Rekorlar", "Göster"},
};

constinit const Localized<ExitQuestion> exit{
    .en = {"Leaving already? Do you want to quit the game?", "Quit", "Stay"},
    .es = {"¿Ya te vas? ¿Quieres salir del juego?", "Salir", "Quedarme"},
    .fr = {"Vous partez déjà\u00a0? Voulez-vous quitter le jeu\u00a0?", "Quitter", "Rester"},
    .it = {"Vai già via? Vuoi uscire dal gioco?", "Esci", "Resta"},
    .pt = {"Já vai? Quer mesmo sair do jogo?", "Sair", "Ficar"},
    .zh = {"确定要退出游戏吗？", "退出", "留下"},
    .ja = {"ゲームを終了しますか？", "終了", "つづける"},
    .ko = {"벌써 가시나요? 게임을 종료할까요?", "종료", "계속하기"},
    .de = {"Schon genug? Möchtest du das Spiel beenden?", "Beenden", "Bleiben"},
    .ru = {"Уже уходите? Выйти из игры?", "Выйти", "Остаться"},
    .tr = {"Gidiyor musun? Oyundan çıkmak istiyor musun?", "Çık", "Kal"},
};

// The separator is "|" because the names themselves hold blanks, as in "This week". Five names
// need four bars, with none at either end.
constinit const Localized<Phrase> scores{
    .en = "Today|This week|This month|This year|All time",
    .es = "Hoy|Esta semana|Este mes|Este año|De siempre",
    .fr = "Aujourd'hui|Cette semaine|Ce mois-ci|Cette année|Record absolu",
    .it = "Oggi|Questa settimana|Questo mese|Quest'anno|Di sempre",
    .pt = "Hoje|Esta semana|Este mês|Este ano|Recorde geral",
    .zh = "今日|本周|本月|今年|历史最高",
    .ja = "今日|今週|今月|今年|歴代最高",
    .ko = "오늘|이번 주|이번 달|올해|역대 최고",
    .de = "Heute|Diese Woche|Dieser Monat|Dieses Jahr|Allzeitrekord",
    .ru = "Сегодня|За неделю|За месяц|За год|За всё время",
    .tr = "Bugün|Bu hafta|Bu ay|Bu yıl|Tüm zamanlar",
};

// `size()` counts UTF-8 bytes, not characters: the four Chinese characters here give 12.
constinit const Localized<Phrase> tile{
    .en = "Tile Styles",
    .es = "Estilo de fichas",
    .fr = "Style des tuiles",
    .it = "Stile tessere",
    .pt = "Estilo das peças",
    .zh = "方块样式",
    .ja = "タイルのデザイン",
    .ko = "타일 스타일",
    .de = "Spielsteine",
    .ru = "Вид плиток",
    .tr = "Taş Stilleri",
};

} // namespace quarvel::language
