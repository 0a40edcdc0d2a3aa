// The texts of message boxes, sharing and reminders.
#include "app/texts/language.h"

namespace quarvel::language {

// The first string of each pair becomes `title` and the second `text`. Both are needed, as
// `Phrase` cannot be built from nothing. The `extern` declarations in language.h also matter to
// the definitions here: a namespace-scope `const` without one would be private to this file, and
// its users would fail to link.
constinit const Localized<TitledText> noInternet{
    .en = {"No connection", "Please check your internet connection and try again."},
    .es = {"Sin conexión", "Comprueba tu conexión a internet y vuelve a intentarlo."},
    .fr = {"Pas de connexion", "Vérifiez votre connexion Internet, puis réessayez."},
    .it = {"Nessuna connessione", "Controlla la connessione a Internet e riprova."},
    .pt = {"Sem conexão", "Verifique sua conexão com a internet e tente de novo."},
    .zh = {"没有网络连接", "请检查网络连接后重试。"},
    .ja = {"接続できません", "インターネット接続を確認して、もう一度お試しください。"},
    .ko = {"연결 없음", "인터넷 연결을 확인하고 다시 시도해 주세요."},
    .de = {"Keine Verbindung", "Bitte prüfe deine Verbindung zum Internet und versuche es erneut."},
    .ru = {"Нет соединения", "Проверьте подключение к интернету и повторите попытку."},
    .tr = {"Bağlantı yok", "İnternet bağlantını kontrol edip tekrar dene."},
};

// A single `Phrase`, not a `TitledText`, because its title is the constant `oops`, which is not
// translated. The wording blames no cause, unlike `noInternet`, which points to the connection; a
// translation that named one could mislead a player whose connection works.
constinit const Localized<Phrase> generalError{
    .en = "That couldn't be loaded. Please try again later.",
    .es = "No se ha podido cargar. Inténtalo más tarde.",
    .fr = "Le chargement a échoué. Réessayez plus tard.",
    .it = "Caricamento non riuscito. Riprova più tardi.",
    .pt = "Não foi possível carregar. Tente mais tarde.",
    .zh = "加载失败，请稍后再试。",
    .ja = "読み込めませんでした。あとでもう一度お試しください。",
    .ko = "불러오지 못했어요. 잠시 후 다시 시도해 주세요.",
    .de = "Das Laden hat nicht geklappt. Bitte versuche es später noch einmal.",
    .ru = "Не удалось загрузить. Попробуйте позже.",
    .tr = "Yüklenemedi. Daha sonra tekrar dene.",
};

// Neighbouring literals are joined before `Phrase` takes their length, so the English body is one
// text. The blank after "on your" must stay, or the words would run together as "yourdevice". The
// comma after a title matters for the same reason: without it title and body would become one
// literal, `text` would be left without a value, and the build would stop. The body names both the
// space and the files, as the message does not know which of them was at fault.
constinit const Localized<TitledText> saveFailed{
    .en = {"Not saved",
           "Your progress could not be saved. Please check the space and the game's files on your "
           "device."},
    .es = {"No se ha guardado",
           "No se ha podido guardar tu progreso. Comprueba el espacio y los archivos del juego."},
    .fr = {"Non enregistré",
           "Votre progression n'a pas pu être enregistrée. Vérifiez l'espace libre et les fichiers du jeu."},
    .it = {"Non salvato",
           "Non è stato possibile salvare i progressi. Controlla lo spazio e i file del gioco."},
    .pt = {"Não salvo", "Não foi possível salvar seu progresso. Verifique o espaço e os arquivos do jogo."},
    .zh = {"未能保存", "无法保存你的进度。请检查设备空间和游戏文件。"},
    .ja = {"保存できません", "進行状況を保存できませんでした。空き容量とファイルを確認してください。"},
    .ko = {"저장하지 못했어요", "진행 상황을 저장하지 못했어요. 여유 공간과 게임 파일을 확인해 주세요."},
    .de =
        {"Nicht gespeichert",
         "Dein Fortschritt konnte nicht gespeichert werden. Prüfe den Speicher und die Dateien des Spiels."},
    .ru = {"Не сохранено", "Не удалось сохранить прогресс. Проверьте свободное место и файлы игры."},
    .tr = {"Kaydedilmedi", "İlerlemen kaydedilemedi. Boş alanı ve oyunun dosyalarını kontrol et."},
};

constinit const Localized<TitledText> noshare{
    .en = {"Sorry!", "That isn't available right now. Please try again later."},
    .es = {"¡Lo sentimos!", "Ahora no está disponible. Inténtalo más tarde."},
    .fr = {"Désolé\u00a0!", "Ce n'est pas disponible pour le moment. Réessayez plus tard."},
    .it = {"Ci dispiace!", "Al momento non è disponibile. Riprova più tardi."},
    .pt = {"Desculpe!", "Isso não está disponível no momento. Tente mais tarde."},
    .zh = {"抱歉！", "该功能暂时无法使用，请稍后再试。"},
    .ja = {"ごめんなさい！", "現在ご利用いただけません。あとでもう一度お試しください。"},
    .ko = {"죄송해요!", "지금은 이용할 수 없어요. 잠시 후 다시 시도해 주세요."},
    .de = {"Tut uns leid!", "Das geht gerade nicht. Bitte versuche es später noch einmal."},
    .ru = {"Извините!", "Сейчас это недоступно. Попробуйте позже."},
    .tr = {"Üzgünüz!", "Bu şu anda kullanılamıyor. Daha sonra tekrar dene."},
};

// Here the player speaks to a friend, not the game to the player. That is why the French and
// Russian rows use the familiar form ("Sauras-tu", "Сможешь"), while `rateIt` addresses the player
// formally in both. The store address is not part of the text, and no placeholder marks a spot for
// it. The game's name is written out in each row, here and in `rateIt`, so a new name has to be
// entered row by row.
constinit const Localized<Phrase> scene1Share{
    .en = "I'm playing Quarvel, a relaxing number puzzle. Can you clear the board?",
    .es = "Estoy jugando a Quarvel, un relajante puzle de números. ¿Puedes vaciar el tablero?",
    .fr = "Je joue à Quarvel, un jeu de chiffres relaxant. Sauras-tu vider la grille\u00a0?",
    .it = "Sto giocando a Quarvel, un rilassante rompicapo di numeri. Riesci a svuotare la griglia?",
    .pt = "Estou jogando Quarvel, um quebra-cabeça de números relaxante. Você consegue limpar o tabuleiro?",
    .zh = "我在玩 Quarvel，一款轻松的数字益智游戏。你能清空棋盘吗？",
    .ja = "のんびり遊べる数字パズル「Quarvel」をプレイ中！全部消せるかな？",
    .ko = "편안한 숫자 퍼즐 Quarvel 플레이 중! 숫자를 모두 지울 수 있을까요?",
    .de = "Ich spiele Quarvel, ein entspanntes Zahlenrätsel. Schaffst du es, das Feld abzuräumen?",
    .ru = "Я играю в Quarvel, уютную головоломку с числами. Сможешь очистить поле?",
    .tr = "Rahatlatıcı sayı bulmacası Quarvel'i oynuyorum. Tahtayı temizleyebilir misin?",
};

// The order is title, text, later, rate: the label that declines comes before the one that
// accepts, the reverse of `Confirmation`, where `confirm` precedes `cancel`. A swap would compile
// and put "Rate" on the button meant for "Later". The name cannot simply be pasted into a shared
// pattern, since the Turkish row adds a case ending to it, "Quarvel'i".
constinit const Localized<RatingRequest> rateIt{
    .en = {"Enjoying Quarvel?", "A quick rating would mean a lot to us!", "Later", "Rate"},
    .es = {"¿Te gusta Quarvel?", "¡Tu valoración nos ayuda muchísimo!", "Más tarde", "Valorar"},
    .fr = {"Vous aimez Quarvel\u00a0?", "Une petite note nous ferait très plaisir\u00a0!", "Plus tard",
           "Noter"},
    .it = {"Ti piace Quarvel?", "Il tuo voto per noi conta moltissimo!", "Più tardi", "Valuta"},
    .pt = {"Gostando de Quarvel?", "Sua avaliação nos ajuda muito!", "Depois", "Avaliar"},
    .zh = {"喜欢 Quarvel 吗？", "你的评分是对我们最大的鼓励！", "以后再说", "去评分"},
    .ja = {"Quarvelはいかが？", "評価していただけると励みになります！", "あとで", "評価する"},
    .ko = {"Quarvel, 재미있나요?", "별점을 남겨 주시면 큰 힘이 돼요!", "나중에", "평가하기"},
    .de = {"Gefällt dir Quarvel?", "Wir freuen uns sehr über deine Bewertung!", "Später", "Bewerten"},
    .ru = {"Нравится Quarvel?", "Ваша оценка очень нам поможет!", "Позже", "Оценить"},
    .tr = {"Quarvel'i sevdin mi?", "Vereceğin puan bizim için çok değerli!", "Sonra", "Puan ver"},
};

// Each string holds exactly one "|": "Time for a break?|Unwind with a few pairs of numbers."
// splits into the title "Time for a break?" and the body after the bar. The bar must be the ASCII
// one in Chinese, Japanese and Korean too. A search by bytes then finds it reliably, because UTF-8
// never uses that byte inside a longer character. The count of three is part of the type: a fourth
// message needs a new count in language.h and a text in all eleven languages. A forgotten comma
// would join two messages, leave the array one short and stop the build.
constinit const Localized<std::array<Phrase, 3>> notifMessage{
    .en = {"A new daily challenge!|Today's gems are waiting for you.",
           "Time for a break?|Unwind with a few pairs of numbers.",
           "Keep your mind sharp|Can you beat your best score today?"},
    .es = {"¡Nuevo reto diario!|Las gemas de hoy te esperan.",
           "¿Hacemos una pausa?|Relájate con unas parejas de números.",
           "Mantén la mente ágil|¿Batirás hoy tu récord?"},
    .fr = {"Nouveau défi du jour\u00a0!|Les gemmes du jour vous attendent.",
           "Une petite pause\u00a0?|Détendez-vous avec quelques paires de chiffres.",
           "Gardez l'esprit vif|Battrez-vous votre record aujourd'hui\u00a0?"},
    .it = {"Nuova sfida del giorno!|Le gemme di oggi ti aspettano.",
           "Facciamo una pausa?|Rilassati con qualche coppia di numeri.",
           "Allena la mente|Riuscirai a battere il tuo record oggi?"},
    .pt = {"Novo desafio diário!|As joias de hoje esperam por você.",
           "Que tal uma pausa?|Relaxe com alguns pares de números.",
           "Mantenha a mente afiada|Será que hoje você bate seu recorde?"},
    .zh = {"新的每日挑战来啦！|今天的宝石正等着你。", "休息一下吧？|消几对数字，放松放松。",
           "让大脑动起来|今天能打破自己的纪录吗？"},
    .ja = {"新しいデイリーチャレンジ！|今日の宝石が待っています。",
           "ひと休みしませんか？|数字のペアを消してリフレッシュ。",
           "頭の体操をしよう|今日はベストスコアを更新できるかな？"},
    .ko = {"새로운 일일 도전!|오늘의 보석이 기다리고 있어요.",
           "잠깐 쉬어 갈까요?|숫자 짝을 맞추며 머리를 식혀 보세요.",
           "두뇌를 깨울 시간|오늘은 최고 점수를 넘을 수 있을까요?"},
    .de = {"Ein neues Tagesrätsel!|Die heutigen Edelsteine warten auf dich.",
           "Zeit für eine Pause?|Entspann dich bei ein paar Zahlenpaaren.",
           "Bleib fit im Kopf|Knackst du heute deinen Rekord?"},
    .ru = {"Новое задание дня!|Сегодняшние самоцветы ждут вас.",
           "Пора передохнуть?|Отвлекитесь и найдите несколько пар.",
           "Зарядка для ума|Побьёте сегодня свой рекорд?"},
    .tr = {"Günün bulmacası hazır!|Bugünün mücevherleri seni bekliyor.",
           "Mola vakti mi?|Birkaç sayı çiftiyle kafanı dağıt.",
           "Zihnini zinde tut|Bugün rekorunu kırabilir misin?"},
};

// The mode's name is written into each sentence, so changing the second word of `modes` does not
// change it here. This text is shown whole, so blanks inside it separate nothing, unlike those in
// `modes`.
constinit const Localized<Phrase> updateRequired{
    .en = "Please, update the app to get more levels for Dynamic mode.",
    .es = "Por favor, actualice la App para obtener más niveles para el modo dinámico.",
    .fr = "Veuillez mettre à jour l'application pour obtenir plus de niveaux pour le mode dynamique",
    .it = "Per favore, aggiorna l'app per ottenere più livelli per la modalità dinamica",
    .pt = "Por favor, atualize o aplicativo para obter mais níveis para o modo Dinâmico",
    .zh = "请更新应用程序以获得更多动态模式级别",
    .ja = "アプリを更新して、ダイナミック モードのレベルを増やしてください。",
    .ko = "동적 모드에 대해 더 많은 레벨을 얻으려면 앱을 업데이트하세요.",
    .de = "Bitte aktualisieren Sie die App, um mehr Level für den dynamischen Modus zu erhalten",
    .ru = "Пожалуйста, обновите приложение, чтобы получить больше уровней для динамического режима.",
    .tr = "Lütfen, Dinamik mod için daha fazla seviye almak üzere uygulamayı güncelleyin.",
};

} // namespace quarvel::language
