<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/MainWindow.cpp" line="227"/>
        <source>Pen</source>
        <translation>Stylet</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="227"/>
        <source>Hot Key</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="228"/>
        <source>Mapping</source>
        <translation>Mappage</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="228"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="229"/>
        <source> Tablet Driver</source>
        <translation> Pilote de tablette</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="233"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="234"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="235"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="242"/>
        <source>Show Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="243"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="246"/>
        <source>Tablet Driver</source>
        <translation>Pilote de tablette</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="505"/>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="536"/>
        <source>Configuration saved</source>
        <translation>Configuration enregistrée</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="538"/>
        <source>Failed to save the configuration</source>
        <translation>Échec de l&apos;enregistrement de la configuration</translation>
    </message>
</context>
<context>
    <name>TLAboutPanel</name>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="70"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="71"/>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="72"/>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>Copyright © 2019-2026 TALVO. Tous droits réservés.</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="74"/>
        <source>TALVO Driver User Support</source>
        <translation>Assistance utilisateur du pilote TALVO</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="75"/>
        <source>Please connect your tablet. </source>
        <translation>Veuillez connecter votre tablette. </translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <location filename="../../config/TLAction.cpp" line="63"/>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="65"/>
        <source>Middle Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="67"/>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="69"/>
        <source>Double Click</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="71"/>
        <location filename="../../config/TLAction.cpp" line="75"/>
        <source>Wheel Up</source>
        <translation>Molette vers le haut</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="73"/>
        <location filename="../../config/TLAction.cpp" line="77"/>
        <source>Wheel Down</source>
        <translation>Molette vers le bas</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="84"/>
        <source>Monitor Switch</source>
        <translation>Changer d&apos;écran</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="86"/>
        <source>Pen/Eraser</source>
        <translation>Stylet/Gomme</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="91"/>
        <source>Appliction</source>
        <translation>Application</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="109"/>
        <source>TopSlide</source>
        <translation>Glisser vers le haut</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="111"/>
        <source>BottomSlide</source>
        <translation>Glisser vers le bas</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="113"/>
        <source>LeftSlide</source>
        <translation>Glisser vers la gauche</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="115"/>
        <source>RightSlide</source>
        <translation>Glisser vers la droite</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="117"/>
        <source>TowFingersClick</source>
        <translation>Clic à deux doigts</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <location filename="../../core/TLActionExecutor.cpp" line="155"/>
        <source>Pen</source>
        <translation>Stylet</translation>
    </message>
    <message>
        <location filename="../../core/TLActionExecutor.cpp" line="155"/>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
</context>
<context>
    <name>TLPlaceholderPanel</name>
    <message>
        <location filename="../../ui/TLPanel.cpp" line="38"/>
        <source>Nothing is here yet.</source>
        <translation>Rien ici pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>close</source>
        <translation>fermer</translation>
    </message>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>set</source>
        <translation>réglages</translation>
    </message>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>min</source>
        <translation>réduire</translation>
    </message>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>max</source>
        <translation>agrandir</translation>
    </message>
</context>
</TS>
