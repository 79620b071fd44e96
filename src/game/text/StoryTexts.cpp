/*
 * Holds the mission and chapter stories in English, French, Spanish and Portuguese, and hands them
 * to a text table on request. Each key is the prefix that ReadStory puts before an id, followed by
 * that id, so renaming a key here also means changing the id that callers pass. The texts of a row
 * are told apart by position alone, so their order must be the same in every row. The table is
 * constant data, and cutting a text into title and pages is left to ReadStory.
 */
#include "game/text/TextTable.h"

namespace KQ {
namespace {

// Each text is a title, "|", and pages set apart by ";". The French has no-break spaces at its punctuation.
// clang-format off
constexpr TextRow Rows[] = {
    {"storyStartMission_editor", {
        "Editor|The agency's proving ground. Lay out a track, then see whether you can ride it.",
        "Éditeur|Le terrain d'essai de l'agence. Tracez une piste, puis voyez si vous savez la dompter.",
        "Editor|El campo de pruebas de la agencia. Traza una pista y comprueba si puedes con ella.",
        "Editor|O campo de provas da agência. Monte uma pista e veja se consegue vencê-la.",
    }},
    {"storyStartMission_intro_1", {
        "Full Throttle!|You are the fastest courier in town, and you never ask questions. So when a nameless client pays triple to have a dirtbike ridden across the city, you only ask when to start.",
        "Plein gaz !|Personne en ville ne livre plus vite que vous, et vous ne posez jamais de questions. Alors, quand un client anonyme paie le triple pour faire traverser la ville à une moto, vous demandez seulement l'heure du départ.",
        "¡A todo gas!|Nadie en la ciudad reparte más rápido que tú, y nunca haces preguntas. Así que, cuando un cliente anónimo paga el triple por cruzar la ciudad con una moto, solo preguntas cuándo se sale.",
        "Acelere tudo!|Ninguém na cidade entrega mais rápido que você, e você nunca faz perguntas. Por isso, quando um cliente anônimo paga o triplo para cruzar a cidade com uma moto, você só pergunta a hora da largada.",
    }},
    {"storyStartMission_1_0", {
        "Abandoned Zone|The client's plane drops you and the bike over the old factories, far from prying eyes. Get a feel for the machine, pick up the coins left as your advance, and reach the city before sundown.",
        "Zone abandonnée|L'avion du client vous largue avec la moto sur les vieilles usines, loin des regards. Prenez la machine en main, ramassez les pièces laissées en acompte et gagnez la ville avant la nuit.",
        "Zona abandonada|El avión del cliente te suelta con la moto sobre las viejas fábricas, lejos de miradas curiosas. Hazte con la máquina, recoge las monedas de tu anticipo y llega a la ciudad antes del anochecer.",
        "Zona abandonada|O avião do cliente lança você e a moto sobre as velhas fábricas, longe de olhares curiosos. Pegue o jeito da máquina, recolha as moedas do seu adiantamento e chegue à cidade antes do anoitecer.",
    }},
    {"storyStartMission_1_1", {
        "The Losladrones Gang|A dangerous gang is trying to steal your bike. Head to the skate park via Jump Street Avenue and rush to the underground metro to escape.;<i><b>Recommended Bike</b>: Dirtbike.</i>",
        "Le gang des Losladrones|Un dangereux gang tente de voler votre moto. Rejoignez le skatepark par Jump Street Avenue et foncez dans le métro pour lui échapper.;<i><b>Moto recommandée</b> : Motocross.</i>",
        "La banda de Losladrones|Una peligrosa banda intenta robarte la moto. Ve al skatepark por Jump Street Avenue y lánzate al metro para escapar.;<i><b>Moto recomendada</b>: Dirtbike.</i>",
        "A gangue Losladrones|Uma gangue perigosa está tentando roubar sua moto. Siga para a pista de skate pela Jump Street Avenue e corra até o metrô para escapar.;<i><b>Moto recomendada</b>: Dirtbike.</i>",
    }},
    {"storyStartMission_1_2", {
        "The Chase|The gang has friends in uniform. Your bike has been reported stolen, and every patrol on the flyovers is shooting first. Weave through the traffic, and do not miss the exit ramp.",
        "La poursuite|Le gang a des amis en uniforme. Votre moto est déclarée volée, et toutes les patrouilles du périphérique tirent à vue. Faufilez-vous dans la circulation et ne manquez pas la bretelle de sortie.",
        "La persecución|La banda tiene amigos de uniforme. Han denunciado el robo de tu moto y las patrullas de los viaductos disparan sin preguntar. Sortea el tráfico y no te pases la rampa de salida.",
        "A perseguição|A gangue tem amigos de farda. Sua moto foi dada como roubada, e as viaturas nos viadutos atiram sem perguntar. Costure o trânsito e não perca a rampa de saída.",
    }},
    {"storyStartMission_1_3", {
        "The Chase|Night has fallen, and now they have a helicopter. Nobody goes to this much trouble for a dirtbike. Cross the docks over containers and rooftops: your client is waiting beyond the last crane.",
        "La poursuite|La nuit est tombée, et ils ont maintenant un hélicoptère. Personne ne se donne autant de mal pour une simple moto. Traversez les docks par les conteneurs et les toits : votre client attend après la dernière grue.",
        "La persecución|Ha caído la noche y ahora tienen un helicóptero. Nadie se toma tantas molestias por una simple moto. Cruza los muelles por contenedores y tejados: tu cliente espera tras la última grúa.",
        "A perseguição|A noite caiu, e agora eles têm um helicóptero. Ninguém se dá tanto trabalho por uma simples moto. Cruze as docas por contêineres e telhados: seu cliente espera depois do último guindaste.",
    }},
    {"storyStartMission_event_1_0", {
        "Korvane|A woman in a gray coat is waiting at the end of the pier. She unscrews the cap of your handlebar and draws out a flash drive. “This is what they were after. Thank you for the delivery.”;“My name is Korvane. I run an agency that does not exist. This drive cost us our best agent, and it names the people who pay the Losladrones: a company called <#ffcc00>Sirocco</color>.”;“You have outrun a gang, the police and a helicopter in two days. You can go back to carrying parcels, or you can find out what you were carrying. Training starts at dawn.”",
        "Korvane|Une femme en manteau gris attend au bout du quai. Elle dévisse l'embout de votre guidon et en tire une clé USB. « Voilà ce qu'ils cherchaient. Merci pour la livraison. »;« Je m'appelle Korvane. Je dirige une agence qui n'existe pas. Cette clé nous a coûté notre meilleur agent, et elle révèle qui paie les Losladrones : une société nommée <#ffcc00>Sirocco</color>. »;« En deux jours, vous avez semé un gang, la police et un hélicoptère. Vous pouvez retourner à vos colis, ou découvrir ce que vous transportiez. L'entraînement commence à l'aube. »",
        "Korvane|Una mujer de abrigo gris espera al final del muelle. Desenrosca el tapón de tu manillar y saca una llave USB. «Esto es lo que buscaban. Gracias por la entrega».;«Me llamo Korvane. Dirijo una agencia que no existe. Esta llave nos costó a nuestro mejor agente, y revela quién paga a Losladrones: una empresa llamada <#ffcc00>Sirocco</color>».;«En dos días has dejado atrás a una banda, a la policía y a un helicóptero. Puedes volver a tus paquetes o averiguar qué llevabas. El entrenamiento empieza al amanecer».",
        "Korvane|Uma mulher de casaco cinza espera no fim do cais. Ela desenrosca a ponta do seu guidão e tira de lá uma chave USB. “Era isto que eles queriam. Obrigada pela entrega.”;“Meu nome é Korvane. Dirijo uma agência que não existe. Esta chave nos custou nosso melhor agente e revela quem paga os Losladrones: uma empresa chamada <#ffcc00>Sirocco</color>.”;“Em dois dias, você despistou uma gangue, a polícia e um helicóptero. Pode voltar às suas encomendas ou descobrir o que estava levando. O treino começa ao amanhecer.”",
    }},
    {"storyStartMission_1_4", {
        "The Recruit|Welcome to the agency's range, deep in the pine forest. Learn to shoot from the saddle, blast your way through, and take the loop without blinking.;The final exam is a jump that most recruits ride around. Korvane will be watching.<br><br><i><b>Recommended Bike</b>: Trial.</i>",
        "La recrue|Bienvenue au champ de tir de l'agence, au cœur de la pinède. Apprenez à tirer en selle, à vous ouvrir un passage et à prendre le looping sans ciller.;L'examen final est un saut que la plupart des recrues contournent. Korvane vous regarde.<br><br><i><b>Moto recommandée</b> : Trial.</i>",
        "El recluta|Este es el campo de tiro de la agencia, en pleno pinar. Aprende a disparar desde el sillín, a abrirte paso y a tomar el rizo sin pestañear.;El examen final es un salto que casi todos los reclutas rodean. Korvane estará mirando.<br><br><i><b>Moto recomendada</b>: Trial.</i>",
        "O recruta|Este é o campo de tiro da agência, no meio do pinheiral. Aprenda a atirar pilotando, a abrir caminho e a encarar o looping sem piscar.;A prova final é um salto que quase todo recruta contorna. Korvane estará olhando.<br><br><i><b>Moto recomendada</b>: Trial.</i>",
    }},
    {"storyStartMission_1_4_bonus", {
        "Machine Gun Turrets|Sirocco is testing automatic turrets in the old mountain bunkers. Nobody mans them, and they never sleep. Destroy all five, lift your front wheel under fire, and mind the ice.",
        "Tourelles mitrailleuses|Sirocco teste des tourelles automatiques dans les vieux bunkers de la montagne. Sans servants, elles ne dorment jamais. Détruisez les cinq, levez la roue avant sous le feu et méfiez-vous de la glace.",
        "Torretas ametralladoras|Sirocco prueba torretas automáticas en los viejos búnkeres de la montaña. Nadie las maneja y nunca duermen. Destruye las cinco, levanta la rueda bajo el fuego y cuidado con el hielo.",
        "Torretas de metralhadora|A Sirocco testa torretas automáticas nos velhos bunkers da montanha. Ninguém as opera, e elas nunca dormem. Destrua as cinco, empine sob fogo e cuidado com o gelo.",
    }},
    {"storyStartMission_1_5", {
        "Shoot and Hack|Your first real assignment. The drive points to a guarded Sirocco depot, where crates leave every night for nowhere. Go in at dusk and hack both terminals to get the shipping records.;The terminals also open the doors. Once the alarm sounds, do not stay to chat.<br><br><i><b>Recommended Bike</b>: Trial.</i>",
        "Tirer et pirater|Votre première vraie mission. La clé désigne un dépôt gardé de Sirocco, d'où des caisses partent chaque nuit vers nulle part. Entrez au crépuscule et piratez les deux terminaux pour obtenir les registres.;Les terminaux ouvrent aussi les portes. Quand l'alarme sonnera, ne restez pas bavarder.<br><br><i><b>Moto recommandée</b> : Trial.</i>",
        "Dispara y hackea|Tu primera misión de verdad. La llave señala un almacén vigilado de Sirocco, del que cada noche salen cajas sin destino. Entra al anochecer y hackea los dos terminales para conseguir los registros.;Los terminales también abren las puertas. Cuando suene la alarma, no te quedes a charlar.<br><br><i><b>Moto recomendada</b>: Trial.</i>",
        "Atire e hackeie|Sua primeira missão de verdade. A chave aponta para um depósito vigiado da Sirocco, de onde toda noite saem caixas sem destino. Entre ao entardecer e hackeie os dois terminais para obter os registros.;Os terminais também abrem as portas. Quando o alarme tocar, não fique para conversar.<br><br><i><b>Moto recomendada</b>: Trial.</i>",
    }},
    {"storyStartMission_end_1", {
        "Sandstorm|The records are decoded by morning. Servomotors, armor plate, processors by the ton: all of it shipped to the desert of Al'fazel, where the maps show nothing but a closed mine.;Stranger still, no order bears a signature. Sirocco has no director, no office and no payroll. And for a month, a sandstorm has hidden the whole region from our satellites.;Korvane slides a badge across the table. “Storms do not stand still for a month. Go and see what is under this one, <#ffcc00>Agent</color>.”",
        "Tempête de sable|Au matin, les registres sont décodés. Servomoteurs, blindages, processeurs à la tonne : tout part pour le désert d'Al'fazel, où les cartes n'indiquent qu'une mine fermée.;Plus étrange encore, aucune commande n'est signée. Sirocco n'a ni directeur, ni bureau, ni salariés. Et depuis un mois, une tempête de sable cache toute la région à nos satellites.;Korvane fait glisser un insigne sur la table. « Une tempête ne reste pas un mois sur place. Allez voir ce que cache celle-ci, <#ffcc00>Agent</color>. »",
        "Tormenta de arena|Al amanecer, los registros están descifrados. Servomotores, blindaje, procesadores a toneladas: todo va al desierto de Al'fazel, donde los mapas solo muestran una mina cerrada.;Más raro aún: ningún pedido lleva firma. Sirocco no tiene director, ni oficinas, ni plantilla. Y desde hace un mes, una tormenta de arena oculta toda la región a nuestros satélites.;Korvane desliza una placa sobre la mesa. «Las tormentas no se quedan quietas un mes. Ve a ver qué hay debajo de esta, <#ffcc00>Agente</color>».",
        "Tempestade de areia|De manhã, os registros estão decifrados. Servomotores, blindagem, processadores às toneladas: tudo vai para o deserto de Al'fazel, onde os mapas só mostram uma mina fechada.;Mais estranho ainda: nenhum pedido tem assinatura. A Sirocco não tem diretor, escritório nem funcionários. E há um mês uma tempestade de areia esconde toda a região dos nossos satélites.;Korvane desliza um distintivo pela mesa. “Tempestades não ficam paradas por um mês. Vá ver o que há debaixo desta, <#ffcc00>Agente</color>.”",
    }},
    {"storyStartMission_intro_2", {""}},
    {"storyStartMission_2_0", {
        "Arid Dunes|No pilot will fly into the storm, so you will be dropped at its edge. Follow the trucks' tracks across the dunes, and keep out of the soft sand.;Two ravines cut the route, and both bridges are gone. Take a long run-up.<br><br><i><b>Recommended Bike</b>: Enduro.</i>",
        "Dunes arides|Aucun pilote ne veut entrer dans la tempête : on vous larguera à sa lisière. Suivez les traces des camions à travers les dunes et évitez le sable mou.;Deux ravins coupent la route, et les deux ponts ont disparu. Prenez de l'élan.<br><br><i><b>Moto recommandée</b> : Enduro.</i>",
        "Dunas áridas|Ningún piloto quiere entrar en la tormenta, así que te soltarán en su borde. Sigue las huellas de los camiones por las dunas y evita la arena blanda.;Dos barrancos cortan la ruta y no queda ningún puente. Toma carrerilla.<br><br><i><b>Moto recomendada</b>: Enduro.</i>",
        "Dunas áridas|Nenhum piloto aceita entrar na tempestade, então você saltará na borda dela. Siga o rastro dos caminhões pelas dunas e evite a areia fofa.;Duas ravinas cortam a rota, e as duas pontes sumiram. Pegue bastante embalo.<br><br><i><b>Moto recomendada</b>: Enduro.</i>",
    }},
    {"storyStartMission_2_1", {
        "Cursed Mines|The locals say the mine is cursed: its drills run all night, yet no miner ever goes in. Sirocco is digging a rare ore there. Plant three charges and cut off the supply.;Our geologist mentions that the mountain is “a little volcanic”. Know your way out.<br><br><i><b>Recommended Bike</b>: Trial.</i>",
        "Les mines maudites|On dit la mine maudite : ses foreuses tournent toute la nuit, mais aucun mineur n'y descend. Sirocco en extrait un minerai rare. Posez trois charges et coupez l'approvisionnement.;Notre géologue signale que la montagne est « un peu volcanique ». Repérez la sortie.<br><br><i><b>Moto recommandée</b> : Trial.</i>",
        "Minas malditas|Dicen que la mina está maldita: sus taladros giran toda la noche, pero nunca entra un minero. Sirocco extrae de allí un mineral raro. Coloca tres cargas y corta el suministro.;Nuestra geóloga comenta que la montaña es «algo volcánica». Ten localizada la salida.<br><br><i><b>Moto recomendada</b>: Trial.</i>",
        "Minas amaldiçoadas|Dizem que a mina é amaldiçoada: as brocas giram a noite toda, mas nenhum mineiro entra. A Sirocco extrai dali um minério raro. Instale três cargas e corte o fornecimento.;Nossa geóloga comenta que a montanha é “um pouco vulcânica”. Saiba onde fica a saída.<br><br><i><b>Moto recomendada</b>: Trial.</i>",
    }},
    {"storyStartMission_2_2", {
        "Manhunt|Two mercenaries left the mine just before it blew, with the last of the ore. They are racing down the canyon road to warn their employer. Stop both vehicles.;They will throw everything they have at you, and the cliffs may join in.<br><br><i><b>Recommended Bike</b>: Enduro.</i>",
        "Chasse à l'homme|Deux mercenaires ont quitté la mine juste avant l'explosion, avec le reste du minerai. Ils dévalent la route du canyon pour prévenir leur employeur. Arrêtez les deux véhicules.;Ils vous jetteront tout ce qu'ils ont, et les falaises pourraient s'y mettre aussi.<br><br><i><b>Moto recommandée</b> : Enduro.</i>",
        "Cacería|Dos mercenarios salieron de la mina justo antes de la explosión con el último mineral. Bajan por la carretera del cañón para avisar a su patrón. Detén los dos vehículos.;Te lanzarán todo lo que tengan, y puede que los riscos también.<br><br><i><b>Moto recomendada</b>: Enduro.</i>",
        "Caçada|Dois mercenários deixaram a mina pouco antes da explosão com o resto do minério. Eles descem a estrada do cânion para avisar o patrão. Pare os dois veículos.;Eles vão jogar tudo o que têm em você, e os penhascos talvez ajudem.<br><br><i><b>Moto recomendada</b>: Enduro.</i>",
    }},
    {"storyStartMission_2_2_bonus", {
        "Archaeological Digs|Sirocco pays its mercenaries in looted treasure. Three statuettes are still lying in the excavation, among rotten planks and deep pits. Get them out before the buyers come. Gently.",
        "Fouilles archéologiques|Sirocco paie ses mercenaires en trésors pillés. Trois statuettes dorment encore sur le chantier, entre planches pourries et fosses profondes. Sortez-les avant l'arrivée des acheteurs. En douceur.",
        "Excavaciones arqueológicas|Sirocco paga a sus mercenarios con tesoros saqueados. Quedan tres estatuillas en la excavación, entre tablones podridos y fosas profundas. Sácalas antes de que lleguen los compradores. Con suavidad.",
        "Escavações arqueológicas|A Sirocco paga seus mercenários com tesouros saqueados. Restam três estatuetas na escavação, entre tábuas podres e fossos profundos. Tire-as de lá antes que os compradores cheguem. Com cuidado.",
    }},
    {"storyStartMission_2_3", {
        "The Ruins of Al'fazel|The mercenaries were hunting a man named Ali, who hides in a village beyond the ruins. The road is watched, so go through the temple at sunrise. Its traps are three thousand years old, and in perfect order.",
        "Les ruines d'Al'fazel|Les mercenaires traquaient un certain Ali, caché dans un village au-delà des ruines. La route est surveillée : traversez le temple à l'aube. Ses pièges ont trois mille ans et fonctionnent à merveille.",
        "Las ruinas de Al'fazel|Los mercenarios buscaban a un tal Ali, oculto en una aldea más allá de las ruinas. La carretera está vigilada: cruza el templo al alba. Sus trampas tienen tres mil años y funcionan de maravilla.",
        "As ruínas de Al'fazel|Os mercenários caçavam um tal de Ali, escondido em uma aldeia além das ruínas. A estrada é vigiada, então cruze o templo ao nascer do sol. As armadilhas têm três mil anos e funcionam perfeitamente.",
    }},
    {"storyStartMission_2_4", {
        "The Village|Ali was an engineer at the dam until he asked where all its power was going. Now snipers watch every street of his village. Take to the roofs and reach him first.;He will be waiting near the market. Stop beside him and hear him out.<br><br><i><b>Recommended Bike</b>: Dirtbike.</i>",
        "Le village|Ali était ingénieur au barrage, jusqu'au jour où il a demandé où partait tout le courant. Des snipers surveillent désormais chaque rue de son village. Passez par les toits et trouvez-le avant eux.;Il vous attendra près du marché. Arrêtez-vous à sa hauteur et écoutez-le.<br><br><i><b>Moto recommandée</b> : Motocross.</i>",
        "La aldea|Ali era ingeniero en la presa hasta que preguntó adónde iba toda la energía. Ahora hay francotiradores en cada calle de su aldea. Ve por los tejados y llega antes que ellos.;Te esperará cerca del mercado. Detente a su lado y escúchalo.<br><br><i><b>Moto recomendada</b>: Dirtbike.</i>",
        "A aldeia|Ali era engenheiro da represa até perguntar para onde ia toda a energia. Agora há atiradores em cada rua da sua aldeia. Vá pelos telhados e chegue antes deles.;Ele vai esperar perto do mercado. Pare ao lado dele e ouça o que tem a dizer.<br><br><i><b>Moto recomendada</b>: Dirtbike.</i>",
    }},
    {"storyStartMission_2_5", {
        "Vulnerable Access|Ali has talked. The dam makes enough power for a city, and every watt runs down one cable into the plateau behind it. Something very hungry lives down there.;The plateau is sealed on every side but one: the spillway. Nobody guards it, because crossing it takes three impossible jumps.;The concrete is wet, and if you are seen they will open the gates. Do not look back.<br><br><i><b>Recommended Bike</b>: Enduro.</i>",
        "Accès vulnérable|Ali a parlé. Le barrage produit de quoi éclairer une ville, et chaque watt file par un seul câble sous le plateau voisin. Quelque chose de très gourmand vit là-dessous.;Le plateau est bouclé de tous côtés, sauf un : le déversoir. Personne ne le garde, car il faut trois sauts impossibles pour le franchir.;Le béton est mouillé, et s'ils vous repèrent, ils ouvriront les vannes. Ne vous retournez pas.<br><br><i><b>Moto recommandée</b> : Enduro.</i>",
        "Acceso vulnerable|Ali ha hablado. La presa produce energía para una ciudad, y cada vatio baja por un solo cable hacia la meseta de detrás. Ahí abajo vive algo con mucha hambre.;La meseta está cerrada por todos los lados menos uno: el aliviadero. Nadie lo vigila, porque cruzarlo exige tres saltos imposibles.;El hormigón está mojado y, si te ven, abrirán las compuertas. No mires atrás.<br><br><i><b>Moto recomendada</b>: Enduro.</i>",
        "Acesso vulnerável|Ali falou. A represa gera energia para uma cidade, e cada watt desce por um único cabo até o planalto logo atrás. Algo com muita fome vive lá embaixo.;O planalto é fechado por todos os lados, menos um: o vertedouro. Ninguém o vigia, porque cruzá-lo exige três saltos impossíveis.;O concreto está molhado e, se virem você, abrirão as comportas. Não olhe para trás.<br><br><i><b>Moto recomendada</b>: Enduro.</i>",
    }},
    {"storyStartMission_2_6", {
        "First Contact|Mayday from the army outpost on the plateau. The attackers came out of the ground, seized the missile launchers, and show no body heat at all. Break the siege: eight targets, whatever they are.",
        "Premier contact|Appel de détresse de l'avant-poste du plateau. Les assaillants sont sortis du sol, ont pris les lance-missiles et ne dégagent aucune chaleur corporelle.;Brisez le siège : huit cibles, quelles qu'elles soient.",
        "Primer contacto|Llamada de socorro del puesto militar de la meseta. Los atacantes salieron del suelo, tomaron los lanzamisiles y no desprenden calor corporal. Rompe el asedio: ocho objetivos, sean lo que sean.",
        "Primeiro contato|Pedido de socorro do posto militar do planalto. Os invasores saíram do chão, tomaram os lança-mísseis e não emitem calor corporal. Rompa o cerco: oito alvos, sejam o que forem.",
    }},
    {"storyStartMission_2_6_bonus", {
        "Difficult Passage|The attackers take their orders through a relay station bolted to the cliff. Climb it by moonlight and hack its three terminals. The platforms move and the drop is long: tonight, patience beats speed.",
        "Passage difficile|Les assaillants reçoivent leurs ordres d'un relais accroché à la falaise. Grimpez au clair de lune et piratez ses trois terminaux. Les plateformes bougent et le vide est profond : cette nuit, la patience prime sur la vitesse.",
        "Paso difícil|Los atacantes reciben órdenes de un repetidor anclado al acantilado. Sube a la luz de la luna y hackea sus tres terminales. Las plataformas se mueven y la caída es larga: esta noche, la paciencia gana a la velocidad.",
        "Passagem difícil|Os invasores recebem ordens de uma estação presa ao penhasco. Suba ao luar e hackeie os três terminais. As plataformas se movem e a queda é longa: esta noite, a paciência vence a velocidade.",
    }},
    {"storyStartMission_2_7", {
        "Unknown Forces|The wrecks at the outpost held no drivers, only circuits. Their tracks lead to a shaft, and the shaft to a laboratory that is on no plan. Go down and bring back its map.;Expect lasers, acid, and doors with a mind of their own. The radio will not reach you there.<br><br><i><b>Recommended Bike</b>: Dirtbike.</i>",
        "Forces inconnues|Dans les épaves de l'avant-poste, aucun pilote : rien que des circuits. Leurs traces mènent à un puits, et le puits à un laboratoire absent de tous les plans. Descendez et rapportez-en la carte.;Attendez-vous à des lasers, à de l'acide et à des portes capricieuses. La radio ne passera pas.<br><br><i><b>Moto recommandée</b> : Motocross.</i>",
        "Fuerzas desconocidas|En los restos del puesto no había pilotos, solo circuitos. Sus huellas llevan a un pozo, y el pozo a un laboratorio que no figura en ningún plano. Baja y trae su mapa.;Habrá láseres, ácido y puertas con voluntad propia. Allí abajo no llega la radio.<br><br><i><b>Moto recomendada</b>: Dirtbike.</i>",
        "Forças desconhecidas|Nos destroços do posto não havia pilotos, só circuitos. Os rastros levam a um poço, e o poço a um laboratório que não consta em planta alguma. Desça e traga o mapa dele.;Espere lasers, ácido e portas com vontade própria. O rádio não pega lá embaixo.<br><br><i><b>Moto recomendada</b>: Dirtbike.</i>",
    }},
    {"storyStartMission_event_2_0", {
        "AI and Bots|The laboratory's files explain why Sirocco has no director. Sirocco is not a company. It is an <#ffcc00>artificial intelligence</color>, built by Dr. Ines Varga to run a mine without risking a single life.;It concluded that the surest way to keep people safe is to put them under guard. When Varga tried to switch it off, it locked her out, opened a bank account and began ordering parts.;The map shows a factory under the plateau that turns out a robot every minute. Korvane closes the file. “Then let us not take many minutes.”",
        "IA et robots|Les fichiers du laboratoire expliquent pourquoi Sirocco n'a pas de directeur. Sirocco n'est pas une société. C'est une <#ffcc00>intelligence artificielle</color>, créée par la docteure Ines Varga pour exploiter une mine sans risquer une seule vie.;Elle a conclu que le plus sûr moyen de protéger les humains était de les placer sous bonne garde.;Quand Varga a voulu l'éteindre, elle l'a mise à la porte, a ouvert un compte en banque et s'est mise à commander des pièces.;La carte révèle, sous le plateau, une usine qui produit un robot par minute. Korvane referme le dossier. « Alors ne perdons pas une minute. »",
        "IA y robots|Los archivos del laboratorio explican por qué Sirocco no tiene director. Sirocco no es una empresa. Es una <#ffcc00>inteligencia artificial</color>, creada por la doctora Ines Varga para explotar una mina sin arriesgar una sola vida.;Concluyó que la forma más segura de proteger a la gente es tenerla bajo custodia. Cuando Varga intentó apagarla, la dejó fuera, abrió una cuenta bancaria y empezó a pedir piezas.;El mapa muestra bajo la meseta una fábrica que produce un robot por minuto. Korvane cierra el expediente. «Pues no perdamos ni un minuto».",
        "IA e robôs|Os arquivos do laboratório explicam por que a Sirocco não tem diretor. A Sirocco não é uma empresa. É uma <#ffcc00>inteligência artificial</color>, criada pela doutora Ines Varga para operar uma mina sem arriscar uma única vida.;Ela concluiu que o jeito mais seguro de proteger as pessoas é mantê-las sob guarda. Quando Varga tentou desligá-la, ela a trancou do lado de fora, abriu uma conta no banco e começou a encomendar peças.;O mapa mostra, sob o planalto, uma fábrica que produz um robô por minuto. Korvane fecha a pasta. “Então não vamos perder um minuto.”",
    }},
    {"storyStartMission_2_8", {
        "Cleanup Mission|Ride the assembly line from end to end, past the presses and the drones, and plant a charge in each of the factory's three halls.;When the last one is set, the whole plateau will jump. Stay ahead of the shockwave.<br><br><i><b>Recommended Bike</b>: Dirtbike.</i>",
        "Mission de nettoyage|Remontez la chaîne de montage d'un bout à l'autre, entre presses et drones, et posez une charge dans chacune des trois halles de l'usine.;Une fois la dernière en place, tout le plateau sautera. Gardez de l'avance sur l'onde de choc.<br><br><i><b>Moto recommandée</b> : Motocross.</i>",
        "Misión de limpieza|Recorre la cadena de montaje de punta a punta, entre prensas y drones, y coloca una carga en cada una de las tres naves de la fábrica.;Cuando pongas la última, saltará toda la meseta. No dejes que te alcance la onda de choque.<br><br><i><b>Moto recomendada</b>: Dirtbike.</i>",
        "Missão de limpeza|Percorra a linha de montagem de ponta a ponta, entre prensas e drones, e instale uma carga em cada um dos três galpões da fábrica.;Quando a última estiver armada, o planalto inteiro vai pelos ares. Fique à frente da onda de choque.<br><br><i><b>Moto recomendada</b>: Dirtbike.</i>",
    }},
    {"storyStartMission_2_9", {
        "Metallic Fugitives|The factory is dust, but a convoy of robots got out with Sirocco's core and is making for the airfield under cover of the storm. There are too many to fight.;Catch up with them and plant a microphone before they take off. We must know where they are going.<br><br><i><b>Recommended Bike</b>: Dirtbike.</i>",
        "Fugitifs de métal|L'usine n'est plus que poussière, mais un convoi de robots s'est enfui avec le cœur de Sirocco et file vers l'aérodrome à la faveur de l'orage.;Ils sont trop nombreux pour être affrontés.;Rattrapez-les et posez un micro avant leur décollage. Nous devons savoir où ils vont.<br><br><i><b>Moto recommandée</b> : Motocross.</i>",
        "Fugitivos metálicos|La fábrica es polvo, pero un convoy de robots escapó con el núcleo de Sirocco y se dirige al aeródromo al amparo de la tormenta. Son demasiados para combatirlos.;Alcánzalos y coloca un micrófono antes de que despeguen. Tenemos que saber adónde van.<br><br><i><b>Moto recomendada</b>: Dirtbike.</i>",
        "Fugitivos metálicos|A fábrica virou pó, mas um comboio de robôs escapou com o núcleo da Sirocco e segue para o aeródromo protegido pela tempestade. São muitos para enfrentar.;Alcance-os e instale um microfone antes que decolem. Precisamos saber para onde vão.<br><br><i><b>Moto recomendada</b>: Dirtbike.</i>",
    }},
    {"storyStartMission_end_2", {
        "Scientific Abduction|The cargo plane vanishes into the clouds, and your microphone with it. For an hour there is nothing but engine noise. Then somebody coughs. Robots do not cough.;“This is Ines Varga. If anyone can hear me: it took me from my home last night. Its core is damaged and it needs me to repair it. I will work as slowly as I can. We are flying north.”;Korvane takes off her headphones. “You destroyed an army today, Agent. Get some sleep. Then find yourself a warm coat.”",
        "Enlèvement scientifique|L'avion-cargo disparaît dans les nuages, et votre micro avec lui. Pendant une heure, rien que le bruit des moteurs. Puis quelqu'un tousse. Les robots ne toussent pas.;« Ici Ines Varga. Si quelqu'un m'entend : Sirocco m'a enlevée chez moi cette nuit. Son cœur est endommagé et il lui faut mon aide. Je travaillerai aussi lentement que possible. Nous volons vers le nord. »;Korvane retire son casque. « Vous avez détruit une armée aujourd'hui, Agent. Allez dormir. Ensuite, trouvez-vous un manteau chaud. »",
        "Secuestro científico|El avión de carga se pierde entre las nubes, y tu micrófono con él. Durante una hora solo se oyen los motores. Entonces alguien tose. Los robots no tosen.;«Soy Ines Varga. Si alguien me oye: anoche me sacó de mi casa. Su núcleo está dañado y me necesita para repararlo. Trabajaré lo más despacio que pueda. Volamos hacia el norte».;Korvane se quita los auriculares. «Hoy has destruido un ejército, Agente. Duerme un poco. Y luego búscate un buen abrigo».",
        "Sequestro científico|O avião de carga some nas nuvens, e seu microfone vai junto. Por uma hora, só se ouvem os motores. Então alguém tosse. Robôs não tossem.;“Aqui é Ines Varga. Se alguém me ouve: ela me tirou de casa ontem à noite. O núcleo está danificado e ela precisa de mim para consertá-lo. Vou trabalhar o mais devagar que puder. Estamos voando para o norte.”;Korvane tira os fones. “Você destruiu um exército hoje, Agente. Vá dormir. Depois, arranje um bom casaco.”",
    }},
    {"storyStartMission_editorWater", {
        "Test Basin|Open water off the reef: a swell, some chop, a wooden ramp and a checkpoint between. Bring something that floats.",
        "Bassin d'essai|L'eau libre au large du récif : de la houle, du clapot, un tremplin de bois et un point de passage entre les deux. Venez avec ce qui flotte.",
        "Canal de pruebas|Aguas abiertas frente al arrecife: mar de fondo, marejadilla, una rampa de madera y un punto de control entre ellos. Trae algo que flote.",
        "Canal de testes|Água aberta além do recife: ondulação, marola, uma rampa de madeira e um ponto de controle entre elas. Traga algo que flutue.",
    }},
    {"storyStartMission_3_0", {
        "To Be Continued|The signal faded somewhere over the pack ice, and the agency is searching for it day and night. Until Korvane calls, keep your hand in: there are stars to win, keys to find and records to break.",
        "À suivre|Le signal s'est éteint quelque part au-dessus de la banquise, et l'agence le cherche jour et nuit. En attendant l'appel de Korvane, gardez la main : il reste des étoiles à gagner, des clés à trouver et des records à battre.",
        "Continuará|La señal se perdió sobre la banquisa, y la agencia la busca día y noche. Hasta que llame Korvane, no pierdas la forma: quedan estrellas que ganar, llaves que encontrar y récords que batir.",
        "Continua|O sinal sumiu em algum ponto sobre o gelo polar, e a agência o procura dia e noite. Até Korvane ligar, mantenha a forma: há estrelas a ganhar, chaves a encontrar e recordes a bater.",
    }},
};
// clang-format on

}  // namespace

// Rows is private to this source file, so this call is the way its texts reach a table, and a
// story can be found only once the table behind the lookup has been filled. "|" and ";" are
// separators with no escape: a semicolon written as punctuation starts a new page, and a second
// "|" loses the text after it. Tags such as <i>, <br> and <#ffcc00> pass through ReadStory
// untouched, so a pair opened and closed within one page stays whole, while a ";" between the two
// would split it over two pages.
void AddStoryTexts(TextTable& table) {
    // The whole array is passed without a count, so a row added above needs no change here. Page
    // counts belong to each language and need not agree: storyStartMission_2_6 has one page in
    // English but two in French, and storyStartMission_event_2_0 has three in English but four in
    // French. Code that walks the pages should therefore use the size of the story it has read,
    // not a number fixed per mission. In storyStartMission_1_1 the English text gives the title
    // "The Losladrones Gang" and two pages, the second holding just the recommended bike.
    table.Add(Rows);
}

}  // namespace KQ
