/*
 * Supplies the names and sales descriptions of the shop packs, again as constant rows passed to a
 * text table by one function. The shared end of the key ties a pack's two strings together, as in
 * title_shoppack34 and detail_shoppack34. Packs 01 to 06 are coins, 27 to 29c ammunition and 33 to
 * 38 fuel. The rows hold words alone: there is no price, and an amount appears only inside a
 * sentence, not as a value that code could read. Titles are plain text, while the written
 * descriptions carry size markup around the sentence.
 */
#include "game/text/TextTable.h"

namespace KQ {
namespace {

// clang-format off
constexpr TextRow Rows[] = {
    {"title_shoppack01", {"Coin pack", "Pack de pièces", "Pack de monedas", "Pacote de moedas"}},
    {"title_shoppack02", {"Supremacy coin pack", "Pack de pièces Suprématie", "Pack de monedas Supremacía", "Pacote de moedas Supremacia"}},
    {"title_shoppack03", {"Coins for ever pack", "Pièces à volonté", "Monedas para siempre", "Moedas para sempre"}},
    {"title_shoppack04", {"Huge coin chest pack", "Énorme coffre de pièces", "Cofre enorme de monedas", "Baú enorme de moedas"}},
    {"title_shoppack05", {"Heavy coin chest pack", "Lourd coffre de pièces", "Cofre pesado de monedas", "Baú pesado de moedas"}},
    {"title_shoppack06", {"Mega coin chest pack", "Méga coffre de pièces", "Megacofre de monedas", "Megabaú de moedas"}},
    {"title_shoppack27", {"Ammos pack", "Pack de munitions", "Pack de munición", "Pacote de munição"}},
    {"title_shoppack28", {"Mags pack", "Pack de chargeurs", "Pack de cargadores", "Pacote de carregadores"}},
    {"title_shoppack29", {"Medium Ammo pack", "Pack moyen de munitions", "Pack mediano de munición", "Pacote médio de munição"}},
    {"title_shoppack29a", {"Huge Ammo pack", "Énorme pack de munitions", "Pack enorme de munición", "Pacote enorme de munição"}},
    {"title_shoppack29b", {"Heavy Ammo pack", "Pack lourd de munitions", "Pack pesado de munición", "Pacote pesado de munição"}},
    {"title_shoppack29c", {"Mega Ammo pack", "Méga pack de munitions", "Megapack de munición", "Megapacote de munição"}},
    {"title_shoppack30", {"title_shoppack30"}},
    {"title_shoppack31", {"title_shoppack31"}},
    {"title_shoppack32", {"title_shoppack32"}},
    {"title_shoppack33", {"Fuel pack", "Pack de carburant", "Pack de combustible", "Pacote de combustível"}},
    {"title_shoppack34", {"Jerrycan pack", "Pack de jerrycans", "Pack de bidones", "Pacote de galões"}},
    {"title_shoppack35", {"Medium Jerrycan pack", "Pack moyen de jerrycans", "Pack mediano de bidones", "Pacote médio de galões"}},
    {"title_shoppack36", {"Huge Jerrycan pack", "Énorme pack de jerrycans", "Pack enorme de bidones", "Pacote enorme de galões"}},
    {"title_shoppack37", {"Heavy Jerrycan pack", "Pack lourd de jerrycans", "Pack pesado de bidones", "Pacote pesado de galões"}},
    {"title_shoppack38", {"Mega Jerrycan pack", "Méga pack de jerrycans", "Megapack de bidones", "Megapacote de galões"}},

    {"detail_shoppack01", {"<size=16>Get a small stash of coins to fuel up, buy basic equipment, and stock up on ammo for your next adventure.</size>", "<size=16>Une petite réserve de pièces pour faire le plein, vous équiper et acheter des munitions avant la prochaine aventure.</size>", "<size=16>Una pequeña reserva de monedas para repostar, equiparte y comprar munición para tu próxima aventura.</size>", "<size=16>Uma pequena reserva de moedas para abastecer, se equipar e comprar munição para a próxima aventura.</size>"}},
    {"detail_shoppack02", {"<size=16>A fatter envelope: enough coins to stay one upgrade ahead of the enemy.</size>", "<size=16>Une enveloppe plus épaisse : de quoi garder une amélioration d'avance sur l'ennemi.</size>", "<size=16>Un sobre más abultado: lo justo para ir una mejora por delante del enemigo.</size>", "<size=16>Um envelope mais gordo: o bastante para ficar uma melhoria à frente do inimigo.</size>"}},
    {"detail_shoppack03", {"<size=16>A briefcase of unmarked coins. Treat yourself to a new bike, and tune it too.</size>", "<size=16>Une mallette de pièces intraçables. Offrez-vous une moto neuve, et préparez-la.</size>", "<size=16>Un maletín de monedas sin marcar. Date el gusto de una moto nueva y ponla a punto.</size>", "<size=16>Uma maleta de moedas sem rastro. Compre uma moto nova e ainda prepare o motor.</size>"}},
    {"detail_shoppack04", {"<size=16>A whole chest from the agency's secret fund. No receipts required.</size>", "<size=16>Un coffre entier tiré des fonds secrets de l'agence. Aucun justificatif exigé.</size>", "<size=16>Un cofre entero de los fondos reservados de la agencia. Sin justificantes.</size>", "<size=16>Um baú inteiro do fundo secreto da agência. Não precisa de recibo.</size>"}},
    {"detail_shoppack05", {"<size=16>It takes two agents to lift it. Refit the garage and the armory in one go.</size>", "<size=16>Il faut deux agents pour le soulever. Rééquipez garage et armurerie d'un seul coup.</size>", "<size=16>Hacen falta dos agentes para levantarlo. Renueva el garaje y la armería de una vez.</size>", "<size=16>São precisos dois agentes para erguê-lo. Renove a garagem e o arsenal de uma vez.</size>"}},
    {"detail_shoppack06", {"<size=16>The budget of a small intelligence service, all yours.</size>", "<size=16>Le budget d'un petit service de renseignement, rien que pour vous.</size>", "<size=16>El presupuesto de un pequeño servicio de inteligencia, todo para ti.</size>", "<size=16>O orçamento de um pequeno serviço de inteligência, todo seu.</size>"}},
    {"detail_shoppack27", {"<size=16>Perfect for a quick boost! Get 250 rounds of ammo to keep you in the action.</size>", "<size=16>Idéal pour repartir vite ! 250 munitions pour rester dans l'action.</size>", "<size=16>¡Ideal para un apuro! 250 balas para seguir en acción.</size>", "<size=16>Ideal para um reforço rápido! 250 balas para continuar em ação.</size>"}},
    {"detail_shoppack28", {"<size=16>500 rounds in ready magazines, for missions that turn noisy.</size>", "<size=16>500 munitions en chargeurs, pour les missions qui tournent mal.</size>", "<size=16>500 balas en cargadores, para las misiones que se complican.</size>", "<size=16>500 balas em carregadores, para as missões que se complicam.</size>"}},
    {"detail_shoppack29", {"<size=16>A box of 1,000 rounds. Stop counting your shots.</size>", "<size=16>Une boîte de 1\u00a0000 munitions. Ne comptez plus vos tirs.</size>", "<size=16>Una caja de 1.000 balas. Deja de contar tus disparos.</size>", "<size=16>Uma caixa de 1.000 balas. Pare de contar os tiros.</size>"}},
    {"detail_shoppack29a", {"<size=16>A crate of 2,000 rounds, enough for a long campaign.</size>", "<size=16>Une caisse de 2\u00a0000 munitions, de quoi tenir une longue campagne.</size>", "<size=16>Un cajón de 2.000 balas, suficiente para una larga campaña.</size>", "<size=16>Um caixote de 2.000 balas, o bastante para uma longa campanha.</size>"}},
    {"detail_shoppack29b", {"<size=16>4,000 rounds on a pallet. No turret will outlast you.</size>", "<size=16>4\u00a0000 munitions sur palette. Aucune tourelle ne tiendra plus longtemps que vous.</size>", "<size=16>4.000 balas en un palé. Ninguna torreta aguantará más que tú.</size>", "<size=16>4.000 balas em um palete. Nenhuma torreta vai durar mais que você.</size>"}},
    {"detail_shoppack29c", {"<size=16>8,000 rounds: a private arsenal at the best price.</size>", "<size=16>8\u00a0000 munitions : un arsenal privé au meilleur prix.</size>", "<size=16>8.000 balas: un arsenal privado al mejor precio.</size>", "<size=16>8.000 balas: um arsenal particular pelo melhor preço.</size>"}},
    {"detail_shoppack30", {"<size=16></size>", "", "", ""}},
    {"detail_shoppack31", {"<size=16></size>", "", "", ""}},
    {"detail_shoppack33", {"<size=16>10 jerrycans, so that an empty tank never ends a mission.</size>", "<size=16>10 jerrycans, pour qu'une panne sèche ne gâche aucune mission.</size>", "<size=16>10 bidones, para que un depósito vacío no arruine ninguna misión.</size>", "<size=16>10 galões, para que um tanque vazio não estrague nenhuma missão.</size>"}},
    {"detail_shoppack34", {"<size=16>20 jerrycans. Keep the throttle open a little longer.</size>", "<size=16>20 jerrycans. Gardez les gaz ouverts un peu plus longtemps.</size>", "<size=16>20 bidones. Mantén el gas abierto un poco más.</size>", "<size=16>20 galões. Mantenha o acelerador aberto por mais tempo.</size>"}},
    {"detail_shoppack35", {"<size=16>40 jerrycans, for agents who take the long way round.</size>", "<size=16>40 jerrycans, pour les agents qui aiment les détours.</size>", "<size=16>40 bidones, para agentes que prefieren el camino largo.</size>", "<size=16>40 galões, para agentes que preferem o caminho mais longo.</size>"}},
    {"detail_shoppack36", {"<size=16>80 jerrycans: enough to cross the desert and come back.</size>", "<size=16>80 jerrycans : de quoi traverser le désert, aller et retour.</size>", "<size=16>80 bidones: de sobra para cruzar el desierto y volver.</size>", "<size=16>80 galões: dá para cruzar o deserto e voltar.</size>"}},
    {"detail_shoppack37", {"<size=16>160 jerrycans, delivered by the truckload.</size>", "<size=16>160 jerrycans, livrés par camion entier.</size>", "<size=16>160 bidones, entregados en camión.</size>", "<size=16>160 galões, entregues de caminhão.</size>"}},
    {"detail_shoppack38", {"<size=16>320 jerrycans. Your very own fuel depot.</size>", "<size=16>320 jerrycans. Votre propre dépôt de carburant.</size>", "<size=16>320 bidones. Tu propio depósito de combustible.</size>", "<size=16>320 galões. Seu próprio depósito de combustível.</size>"}},
};
// clang-format on

}  // namespace

// The ammunition and fuel descriptions state amounts that double from pack to pack: 250, 500,
// 1,000, 2,000, 4,000 and 8,000 rounds, then 10, 20, 40, 80, 160 and 320 jerrycans. These figures
// are typed into the sentences, so a change to what a pack gives means editing its description in
// four languages by hand. The coin descriptions name no amount. The ammunition keys run 27, 28,
// 29, 29a, 29b, 29c and cannot be produced by counting up from 27: the fourth pack would come out
// as title_shoppack30 instead of title_shoppack29a.
void AddShopTexts(TextTable& table) {
    table.Add(Rows);
}

}  // namespace KQ
