<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Pen</source>
        <translation>笔</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>映射</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source> Tablet Driver</source>
        <translation> 数位板驱动</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>数位板驱动</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>配置已保存</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>配置保存失败</translation>
    </message>
    <message>
        <source>The settings of %1 have changes that are not saved.</source>
        <translation>%1 的设置有尚未保存的更改。</translation>
    </message>
    <message>
        <source>Save them before switching to the other tablet?</source>
        <translation>切换到另一台数位板之前要保存吗？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
</context>
<context>
    <name>TLAboutPanel</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>版权所有 © 2019-2026 TALVO。保留所有权利。</translation>
    </message>
    <message>
        <source>TALVO Driver User Support</source>
        <translation>TALVO 驱动用户支持</translation>
    </message>
    <message>
        <source>Please connect your tablet. </source>
        <translation>请连接您的数位板。</translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <source>Left Click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中键单击</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>双击</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>滚轮向上</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>滚轮向下</translation>
    </message>
    <message>
        <source>Monitor Switch</source>
        <translation>切换显示器</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>笔/橡皮擦</translation>
    </message>
    <message>
        <source>Appliction</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>TopSlide</source>
        <translation>向上滑动</translation>
    </message>
    <message>
        <source>BottomSlide</source>
        <translation>向下滑动</translation>
    </message>
    <message>
        <source>LeftSlide</source>
        <translation>向左滑动</translation>
    </message>
    <message>
        <source>RightSlide</source>
        <translation>向右滑动</translation>
    </message>
    <message>
        <source>TowFingersClick</source>
        <translation>双指单击</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <source>Pen</source>
        <translation>笔</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
</context>
<context>
    <name>TLMappingPanel</name>
    <message>
        <source>Identify</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>Screen Area</source>
        <translation>屏幕区域</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Part(pixel)</source>
        <translation>部分(像素)</translation>
    </message>
    <message>
        <source>Work Area</source>
        <translation>工作区域</translation>
    </message>
    <message>
        <source>Full Work</source>
        <translation>全部区域</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>保持比例</translation>
    </message>
    <message>
        <source>The tablet part keeps the shape of the screen part</source>
        <translation>数位板区域保持屏幕区域的形状</translation>
    </message>
    <message>
        <source>Part(%)</source>
        <translation>部分(%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
</context>
<context>
    <name>TLPlaceholderPanel</name>
    <message>
        <source>Nothing is here yet.</source>
        <translation>此页面尚未提供。</translation>
    </message>
</context>
<context>
    <name>TLScreenCalibrateDlg</name>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>max</source>
        <translation>最大化</translation>
    </message>
</context>
</TS>
