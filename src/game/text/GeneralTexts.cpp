/*
 * Holds the texts for start-up, waiting, trouble with saving, price icons and settings. Each row
 * joins a key to its wordings in the order English, French, Spanish, Portuguese; some rows, such
 * as the icons, give a single wording. AddGeneralTexts hands the rows to a TextTable as they are,
 * and screens reach them by key through Lang and Tr. The wordings carry their own markup for line
 * breaks, sizes, alignment and sprites, so a translation has to keep the tags of its neighbours as
 * well as the meaning.
 */
#include "game/text/TextTable.h"

namespace KQ {
namespace {

// clang-format off
constexpr TextRow Rows[] = {
    // Start-up, loading and messages
    {"loading", {"Loading", "Chargement", "Cargando", "Carregando"}},
    {"loadingConnection", {"Opening a secure channel", "Ouverture d'un canal sécurisé", "Abriendo un canal seguro", "Abrindo um canal seguro"}},
    {"CreatingMission", {"Preparing the mission", "Préparation de la mission", "Preparando la misión", "Preparando a missão"}},
    {"pleaseWait", {"Please wait...", "Veuillez patienter...", "Por favor, espere...", "Por favor, aguarde..."}},
    {"ConnectingServer", {"Connecting Server…", "Connexion au serveur…", "Conectando al servidor…", "Conectando ao servidor…"}},
    {"enter", {"PLAY", "JOUER", "JUGAR", "JOGAR"}},
    {"go", {"GO"}},
    {"BUY", {"BUY", "ACHAT", "COMPRAR", "COMPRAR"}},
    {"free", {"FREE", "GRATUIT", "GRATIS", "GRATUITO"}},
    {"NotEnoughResources", {"Not enough resources.", "Pas assez de ressources.", "No hay suficientes recursos.", "Não há recursos suficientes."}},
    {"NotEnoughKey", {"You need to find<br>more Secret USB Keys.", "Vous devez trouver<br>plus de Clés USB Secrètes.", "Necesitas encontrar<br>más Llaves USB Secretas.", "Você precisa encontrar<br>mais Chaves USB Secretas."}},
    {"upgradeIntalled", {"Upgrade installed!", "Amélioration installée !", "¡Mejora instalada!", "Melhoria instalada!"}},
    {"buyWithResourceMessage", {"Great choice, enjoy!", "Excellent choix, profitez-en !", "¡Gran elección, disfrútalo!", "Ótima escolha, aproveite!"}},
    {"noInternet", {"No Internet connection…"}},
    {"saveTroubleDiskFull", {
        "Your progress cannot be saved: the disk is full.<br><br>You can play on. Nothing is lost while the game stays open, and everything is saved as soon as there is free space again.",
        "Votre progression ne peut pas être enregistrée : le disque est plein.<br><br>Vous pouvez continuer à jouer. Rien n'est perdu tant que le jeu reste ouvert, et tout est enregistré dès qu'il y a de nouveau de la place.",
        "Tu progreso no se puede guardar: el disco está lleno.<br><br>Puedes seguir jugando. No se pierde nada mientras el juego siga abierto, y todo se guarda en cuanto vuelva a haber espacio libre.",
        "Seu progresso não pode ser salvo: o disco está cheio.<br><br>Você pode continuar jogando. Nada se perde enquanto o jogo estiver aberto, e tudo é salvo assim que houver espaço livre de novo."}},
    {"saveTroubleUnwritable", {
        "Your progress cannot be saved: the game is not allowed to write in its data folder.<br><br>You can play on, from what was saved before. What you win now lasts until you close the game.",
        "Votre progression ne peut pas être enregistrée : le jeu n'a pas le droit d'écrire dans son dossier de données.<br><br>Vous pouvez continuer à jouer, à partir de ce qui était déjà enregistré. Ce que vous gagnez maintenant dure jusqu'à la fermeture du jeu.",
        "Tu progreso no se puede guardar: el juego no tiene permiso para escribir en su carpeta de datos.<br><br>Puedes seguir jugando, desde lo que ya estaba guardado. Lo que ganes ahora dura hasta que cierres el juego.",
        "Seu progresso não pode ser salvo: o jogo não tem permissão para gravar na sua pasta de dados.<br><br>Você pode continuar jogando, a partir do que já estava salvo. O que você ganhar agora dura até fechar o jogo."}},
    {"saveTroubleUnusable", {
        "Your progress cannot be loaded or saved: the game cannot open its data folder.<br><br>You can play on. What you win now lasts until you close the game.",
        "Votre progression ne peut être ni chargée ni enregistrée : le jeu ne peut pas ouvrir son dossier de données.<br><br>Vous pouvez continuer à jouer. Ce que vous gagnez maintenant dure jusqu'à la fermeture du jeu.",
        "Tu progreso no se puede cargar ni guardar: el juego no puede abrir su carpeta de datos.<br><br>Puedes seguir jugando. Lo que ganes ahora dura hasta que cierres el juego.",
        "Seu progresso não pode ser carregado nem salvo: o jogo não consegue abrir sua pasta de dados.<br><br>Você pode continuar jogando. O que você ganhar agora dura até fechar o jogo."}},
    {"saveTroubleWrongPassword", {
        "Your saved progress is under another save password.<br><br>It is left as it is: start the game again with the right password to get it back. You can play on meanwhile; what you win now lasts until you close the game.",
        "Votre progression est enregistrée sous un autre mot de passe.<br><br>Elle reste telle quelle : relancez le jeu avec le bon mot de passe pour la retrouver. Vous pouvez jouer en attendant ; ce que vous gagnez maintenant dure jusqu'à la fermeture du jeu.",
        "Tu progreso está guardado con otra contraseña.<br><br>Se queda como está: vuelve a iniciar el juego con la contraseña correcta para recuperarlo. Mientras tanto puedes jugar; lo que ganes ahora dura hasta que cierres el juego.",
        "Seu progresso está salvo com outra senha.<br><br>Ele fica como está: inicie o jogo de novo com a senha certa para recuperá-lo. Enquanto isso você pode jogar; o que você ganhar agora dura até fechar o jogo."}},
    {"saveTroubleOther", {
        "Your progress cannot be saved right now.<br><br>You can play on. Nothing is lost while the game stays open, and saving is tried again each time.",
        "Votre progression ne peut pas être enregistrée pour l'instant.<br><br>Vous pouvez continuer à jouer. Rien n'est perdu tant que le jeu reste ouvert, et l'enregistrement est retenté à chaque fois.",
        "Tu progreso no se puede guardar ahora mismo.<br><br>Puedes seguir jugando. No se pierde nada mientras el juego siga abierto, y se vuelve a intentar guardar cada vez.",
        "Seu progresso não pode ser salvo agora.<br><br>Você pode continuar jogando. Nada se perde enquanto o jogo estiver aberto, e o salvamento é tentado de novo a cada vez."}},
    {"noConnexion", {"<br><br><br><align=center>No connection,<br>Please reconnect.</align>", "<br><br><br><align=center>Aucune connexion, veuillez vous reconnecter.</align>", "<br><br><br><align=center>Sin conexión, por favor, reconéctese.</align>", "<br><br><br><align=center>Sem conexão, por favor, reconecte-se.</align>"}},
    {"gainFree", {"<size=14>SAVE</size><br><b>[TAG]%</b>", "<size=14>GRATUIT</size><br><b>[TAG]%</b>", "<size=14>AHORRE</size><br><b>[TAG]%</b>", "<size=14>GRATUITO</size><br><b>[TAG]%</b>"}},
    {"TopSecretAlert", {"TOP SECRET FILE", "DOSSIER TOP SECRET", "ARCHIVO TOP SECRET", "ARQUIVO TOP SECRET"}},
    {"bullet", {"bullet", "balle", "bala", "bala"}},
    {"jerrycan", {"Jerrycan", "Jerrycan", "Bidón", "Galão"}},

    // Price icons
    {"coinIcon", {"<sprite=0>"}},
    {"gemIcon", {"<sprite=3>"}},
    {"keyIcon", {"<sprite=2>"}},
    {"bulletIcon", {"<sprite=1>"}},
    {"videoIcon", {"<sprite=4>"}},

    // Settings
    {"language", {"Language", "Langue", "Idioma", "Idioma"}},
    {"performance", {"Performance", "Performance", "Rendimiento", "Desempenho"}},
    {"quality", {"Quality", "Qualité", "Calidad", "Qualidade"}},
    {"quality0", {"Poor", "Pauvre ", "Pobre", "Pobre"}},
    {"quality1", {"Low", "Faible", "Bajo", "Baixo"}},
    {"quality2", {"Medium", "Moyen", "Medio", "Médio"}},
    {"quality3", {"Hi", "Haut", "Alto", "Alto"}},
    {"quality4", {"Best", "Meilleur", "Mejor", "Melhor"}},
    {"sound", {"Sound", "Son", "Sonido", "Som"}},
    {"music", {"Music", "Musique", "Música", "Música"}},
    {"lowQualityTips", {"Low quality improve performance<br>& reduce heat", "Basse qualité améliore les performances<br>& réduit la chaleur", "Baja calidad mejora el rendimiento<br>& reduce el calor", "Baixa qualidade melhora o desempenho<br>& reduz o calor"}},
};
// clang-format on

}  // namespace

// Takes the whole array, so a new row needs no change here. A key has to be new among all the
// tables, not just this one, because Lang puts every text into a single map: of two rows with the
// same key the first stays and the second is only reported in the log. Keys are matched letter by
// letter, case included, so "BUY" and "buy" would be two keys. Renaming one without its users
// makes GetText throw when the text is asked for, not when the table is built.
void AddGeneralTexts(TextTable& table) {
    // Some rows depend on things outside their own line. "gainFree" already has the percent sign,
    // so its "[TAG]" takes the bare number: "20" gives "20%". The sprite numbers of the price
    // icons, 0 for coins, 1 for bullets, 2 for keys and 3 for gems, are written again in the
    // mission texts and have to change together. The "saveTrouble" rows make different promises:
    // the ones for a full disk and for other trouble say nothing is lost while the game stays
    // open, the other three that new winnings last until it is closed.
    table.Add(Rows);
}

}  // namespace KQ
